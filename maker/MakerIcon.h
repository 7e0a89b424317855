#pragma once
// The maker's icon (resource 105 of the dialog): a picture half uncovered
// under the game's white cover cells, drawn at the sizes a desktop asks for.
#include <QIcon>

namespace maker {

QIcon makerIcon();

} // namespace maker
