// El motor no puede ver Qt.
#include <QWidget>
