// Los textos de la página que no pone el juego al jugar, en castellano: los
// de index.html, los avisos de arranque.js y los del manifiesto, con los que
// la página dice por su cuenta. Pasan por el catálogo de la lengua elegida;
// la plantilla de los catálogos los lee de aquí.
#pragma once

#include <string_view>

namespace zarpon::web {

// Lo que se dice fuera de Form1, junto a los enlaces de la partida.
inline constexpr std::string_view kSinPartida = "No hay ninguna partida guardada en este navegador.";
inline constexpr std::string_view kFicheroTranscripcion = "zarpon-transcripcion.txt";
inline constexpr std::string_view kSinCatalogo = "No se ha podido cargar el juego en inglés: sigue en castellano.";

// El nombre del juego (y su nombre corto) en el manifiesto, y su
// descripción: la del manifiesto y la del <meta> de index.html.
inline constexpr std::string_view kNombreDelJuego = "El Zarpón";
inline constexpr std::string_view kDescripcionDelJuego =
    "Aventura conversacional: eres El Zarpón, un superhéroe de pega que investiga el atraco a un banco.";

// Los textos de index.html que no pone el juego al jugar, en castellano: el
// atributo de ese elemento, o su texto si no se dice atributo. Los de los
// botones de Form1 salen de la tabla de botones. index.html no los lleva
// escritos: los pone la compilación (textos_node.cpp y textos.py), y la
// página, al cambiar de lengua.
struct TextoDeLaPagina {
    const char* id;
    const char* atributo;
    std::string_view texto;
};
inline constexpr TextoDeLaPagina kTextosDeLaPagina[] = {
    {"Resumen", "content", kDescripcionDelJuego},
    {"Image1", "alt",
     "Dibujo de El Zarpón, un héroe larguirucho con antifaz, capa roja y una Z amarilla en el pecho, que levanta "
     "un churro de noche, con la luna y los tejados de la ciudad detrás; arriba a la izquierda, el título del "
     "juego."},
    {"Image2", "alt",
     "El título del juego, EL ZARPÓN, bajo un rombo amarillo con una Z roja; debajo, «Aventura conversacional» y "
     "los créditos: guion y programación, el equipo de El Zarpón; dibujos, el taller de El Zarpón; pruebas, los "
     "parroquianos de la churrería."},
    // Lo que se ve del panel de ayuda antes de que llegue el juego; luego,
    // el texto de la ayuda.
    {"Image3", "alt", "Instrucciones del juego"},
    {"List1", "aria-label", "Respuestas del héroe"},
    {"List1", "aria-description",
     "Lo que contesta El Zarpón a cada orden y a cada botón. Se borra y se vuelve a escribir en cada turno."},
    {"Guardar", "aria-description", "Guarda la partida en este navegador."},
    {"Cargar", "aria-description",
     "Vuelve a la partida guardada en este navegador y describe la pantalla en la que se quedó."},
    {"Text1", "aria-label", "Orden"},
    {"Text1", "aria-description",
     "Escribe lo que tiene que hacer El Zarpón, con el verbo en infinitivo, y pulsa Intro. Flecha arriba y "
     "flecha abajo recuperan las órdenes anteriores. Escape sale del juego."},
    {"Reintentar", nullptr, "Volver a intentarlo"},
    {"Deshacer", nullptr, "deshacer"},
    {"Deshacer", "aria-description", "Vuelve a como estaba todo antes de la última orden o de la última carga."},
    {"NuevaPartida", nullptr, "nueva partida"},
    {"NuevaPartida", "aria-description", "Empieza otra vez en la churrería, con una transcripción nueva."},
    {"PartidasTexto", nullptr, "Partida guardada en este navegador:"},
    // En su lugar mientras no se ha guardado ninguna.
    {"SinPartidaTexto", nullptr, "Aún no hay ninguna partida guardada en este navegador"},
    {"Descargar", nullptr, "descargar partida.dat"},
    {"AbrirPartida", nullptr, "abrir partida.dat…"},
    {"SeguirAqui", nullptr, "seguir aquí esa partida"},
    {"SeguirAqui", "aria-description",
     "Sigue en esta pestaña la partida de la otra, donde la dejó; la otra deja de recordarla."},
    {"OtraTexto", nullptr, "El juego ha terminado."},
    {"VolverAJugar", nullptr, "Volver a jugar"},
    {"TranscripcionTitulo", nullptr, "Transcripción"},
    {"TextoTranscripcion", "aria-label", "Transcripción de la partida"},
    {"DescargarTranscripcion", nullptr, "descargar la transcripción"},
    {"Form2Cerrar", "aria-label", "Cerrar"},
    {"Form2Command1", nullptr, "Fin"},
    {"Form3Cerrar", "aria-label", "Cerrar"},
    {"Form3Command1", nullptr, "Fin"},
    {"SalirCerrar", "aria-label", "Cerrar"},
    {"SalirOK", nullptr, "OK"},
    {"NuevaTitulo", nullptr, "Nueva partida"},
    {"NuevaCerrar", "aria-label", "Cerrar"},
    {"NuevaTexto", nullptr, "¿Empezar una partida nueva? Lo que no esté guardado se perderá."},
    {"NuevaSi", nullptr, "Sí"},
    {"NuevaNo", nullptr, "No"},
};

// Lo que se dice en la barra cuando el registro es de otra pestaña.
inline constexpr std::string_view kRegistroDeOtra =
    "El juego ya está abierto en otra pestaña: en esta se juega aparte, y al recargar no se sigue donde estaba.";
inline constexpr std::string_view kRegistroPerdido =
    "El juego ha pasado a otra pestaña: lo que se juegue en esta ya no se sigue al recargar.";

// El aviso para quien no tiene JavaScript, el <noscript> de index.html: lo
// lleva en castellano y en cada lengua.
inline constexpr std::string_view kSinGuion = "El Zarpón necesita JavaScript y WebAssembly para jugar.";

// Los avisos de arranque.js, antes de que corra el juego o cuando no arranca:
// su clave en MENSAJES y su texto.
struct AvisoDeArranque {
    const char* clave;
    std::string_view texto;
};
inline constexpr AvisoDeArranque kAvisosDeArranque[] = {
    {"red", "No se ha podido cargar el juego: se ha cortado la conexión. Comprueba que tienes red y vuelve a intentarlo."},
    {"faltaJs",
     "No se ha podido cargar el juego: falta el fichero zarpon.js en el servidor. Si el juego se está publicando "
     "ahora mismo, vuelve a intentarlo dentro de un rato."},
    {"faltaWasm",
     "No se ha podido cargar el juego: falta el fichero zarpon.wasm en el servidor. Si el juego se está publicando "
     "ahora mismo, vuelve a intentarlo dentro de un rato."},
    {"fichero",
     "El juego no puede arrancar abierto como un fichero del disco: hay que abrirlo desde un servidor de páginas "
     "(por ejemplo, con ./jugar.sh web)."},
    {"wasm",
     "El juego no puede arrancar porque este navegador no deja usar WebAssembly. Prueba con otro navegador o revisa "
     "su configuración."},
    {"lento",
     "El juego está tardando mucho en cargar. Si la conexión va muy lenta o se ha cortado, vuelve a intentarlo."},
    {"servidor",
     "No se ha podido cargar el juego: el servidor no ha entregado sus ficheros. Vuelve a intentarlo dentro de un "
     "rato."},
    {"error", "El juego no ha podido arrancar por un error."},
    {"parado",
     "El juego se ha parado por un error y no puede seguir. La partida guardada en este navegador no se ha tocado."},
};


}  // namespace zarpon::web
