/*
 * Holds what the module option frames share: the settings pointer, null until storeSettings runs,
 * and one switch silencing all their widgets.
 */
#include "browse/IQBatchModuleFrame.h"

IQBatchModuleFrame::IQBatchModuleFrame(QWidget *parent)
    : QFrame(parent)
{
}

IQBatchModuleFrame::~IQBatchModuleFrame() = default;

void IQBatchModuleFrame::storeSettings(IQConvertSettings *s)
{
    settings = s;
}

void IQBatchModuleFrame::blockChildSignals(bool block)
{
    const auto children = findChildren<QWidget *>();
    for (QWidget *w : children)
        w->blockSignals(block);
}
