// Lo que necesita quien juega con un lector de pantalla (Orca, por ejemplo):
// qué es cada cosa de las ventanas y oír la respuesta del héroe sin tener
// que ir a buscarla a la lista.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace zarpon::ventanas {

// Enseña a Qt qué es el aviso de las respuestas (una notificación) y qué
// son las líneas de los marcos (separadores, adorno). Se llama antes de
// crear las ventanas; llamarla más veces no hace nada.
void PrepararAccesibilidad();

// El aviso por el que el lector de pantalla lee cada respuesta.
//
// La lista se rehace en cada turno mientras el foco sigue en la caja de la
// orden o en el botón pulsado, y Orca sólo lee los cambios de nombre, de
// descripción o de texto del control que tiene el foco: cambiar la lista,
// su nombre o su descripción, o mandar un cambio de valor, no se oye. Lo
// que Orca lee siempre, tenga el foco quien lo tenga, es una notificación
// que aparece: el objeto con papel de notificación
// (ATSPI_ROLE_NOTIFICATION) que manda «object:state-changed:showing» se
// lee, con la palabra «notificación» delante, con el texto de las
// etiquetas que lleva dentro. Es lo más parecido a una región viva que da
// el puente de Qt 6.4 con AT-SPI; el anuncio propio de Qt
// (QAccessibleAnnouncementEvent) no llega hasta Qt 6.8. Probado con Orca
// 43: tras «coger churro» e Intro dice «notificación. Vale, he cogido un
// churro.», y la descripción entera tras DESCRIPCIÓN.
//
// Así que el aviso es eso: un widget sin tamaño, que no se ve ni coge el
// foco, con papel de notificación y una etiqueta dentro con las líneas del
// turno. Cada Anunciar() cambia la etiqueta y hace «aparecer» el aviso una
// vez. Empieza escondido para que al abrir la ventana no se anuncie una
// notificación vacía. El aviso no lleva nombre propio: Orca se salta las
// etiquetas que dicen lo mismo que la notificación que las contiene.
class Anuncio : public QWidget {
    Q_OBJECT

public:
    explicit Anuncio(QWidget* parent);

    // Lee en voz alta `texto` (las líneas de un turno, separadas por saltos
    // de línea).
    void Anunciar(const QString& texto);

    // Lo último que se anunció.
    QString texto() const;

private:
    QLabel* etiqueta_;
};

}  // namespace zarpon::ventanas
