// Lo que comparten las tres ventanas: los tipos de letra, el icono y los
// dibujos, que viajan dentro del programa.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace zarpon::ventanas {

// MS Sans Serif no suele estar instalada fuera de su sistema: se pinta con
// una de palo seco parecida. Arial la resuelve fontconfig con Liberation Sans,
// que tiene sus mismas medidas. Basta con llamarla una vez, antes de crear
// las ventanas; llamarla más veces no hace nada.
void PrepararTiposDeLetra();

// Qt lee la configuración de las letras del sistema (fontconfig, unas decenas
// de ficheros XML) la primera vez que necesita una, con la ventana a medio
// hacer. Este hilo la lee antes, mientras Qt se conecta a la pantalla, y la
// saca del camino hasta el primer dibujo.
//
// Después, con la aplicación ya hecha, hace `adelantar` (buscar las letras de
// los controles) mientras la ventana se monta. Las letras que no están, como
// Arial, Qt las busca preguntando a fontconfig por todas las del sistema, y
// se acuerda de la respuesta para todos los hilos: la ventana se las
// encuentra ya buscadas, y lo que se ve es lo mismo.
class LetrasDelSistema {
public:
    explicit LetrasDelSistema(std::function<void()> adelantar);
    // Se deja de esperar a la aplicación y se espera al hilo.
    ~LetrasDelSistema();

    // Con la aplicación ya hecha y antes de crear las ventanas: espera a que
    // la configuración esté leída (Qt se la encuentra así), y deja al hilo
    // seguir con `adelantar`.
    void AplicacionHecha();
    // Espera a que el hilo acabe. Hay que llamarla antes de que se acabe la
    // aplicación: el hilo busca letras en ella.
    void Acabar();

private:
    std::mutex cerrojo_;
    std::condition_variable_any aviso_;
    bool leida_ = false;
    bool hecha_ = false;
    std::jthread hilo_;
};

// Lee en otro hilo, mientras Qt se conecta a la pantalla, los dibujos del
// primer cuadro que van en BMP sin comprimir dentro del programa («fondo.bmp»,
// «titulo-en.bmp»...). Mientras vive, Dibujo los toma de aquí ya leídos (cada
// uno una vez), en vez de leerlos al montar la ventana. En pantallas densas
// no sirven: Dibujo lee los dobles como siempre.
class DibujosAdelantados {
public:
    explicit DibujosAdelantados(QStringList ficheros);
    ~DibujosAdelantados();
    DibujosAdelantados(const DibujosAdelantados&) = delete;
    DibujosAdelantados& operator=(const DibujosAdelantados&) = delete;

    // El dibujo de ese fichero ya leído, si se leyó y no se ha tomado ya.
    // Espera al hilo si no ha acabado.
    std::optional<QImage> Tomar(const QString& fichero);

private:
    std::map<QString, QImage> leidos_;
    std::jthread hilo_;
};

// El icono de las tres ventanas: 32 × 32, con sus versiones grandes.
QIcon IconoDelJuego();

// Un dibujo de imagenes/ por su fichero ("fondo.bmp", "retrato.png"...), a su
// tamaño natural en píxeles lógicos. En pantallas densas se toma la versión
// @2x ("fondo@2x.bmp"), que ocupa lo mismo con el doble de detalle.
QPixmap Dibujo(const QString& fichero);

// Un dibujo con letras, en una lengua: el de esa lengua lleva su sufijo (el
// de su fila en la tabla de las lenguas) tras el nombre ("ayuda-en.png"); el
// castellano, ninguno. Si la lengua no tiene el suyo, el castellano.
QPixmap DibujoEnLaLengua(const QString& fichero, std::string_view sufijo);

}  // namespace zarpon::ventanas
