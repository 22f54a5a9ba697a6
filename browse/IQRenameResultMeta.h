#pragma once

// Registers "QList<RenameResult>", which the rename worker's queued renameFinished signal carries.
void registerRenameResultMetaType();
