<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>IQExportDialog</name>
    <message>
        <source>%1 files already exist. Do you want to replace them?</source>
        <translation>%1 filer findes allerede. Vil du erstatte dem?</translation>
    </message>
</context>
</TS>
