#include "browse/IQRenameResultMeta.h"

// The rename worker and its result type are not part of the imaging core yet; until they are,
// there is no type to register.
void registerRenameResultMetaType() {}
