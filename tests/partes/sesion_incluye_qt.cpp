// La sesión no sabe nada de Qt.
#include <QWidget>
