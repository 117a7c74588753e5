// Lo que la página hace en el DOM y en el almacenamiento del navegador. Sólo
// tocan la página: qué hacer y qué escribir lo decide el C++. En el
// navegador son llamadas a JavaScript (dom_navegador.cpp); en las pruebas
// bajo Node, una página de mentira que apunta lo que se le hace.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarpon::web::dom {

// Text1, la caja de órdenes.
std::string Orden();
void PonerOrden(std::string_view texto);

// List1, una <li> por línea.
void BorrarLista();
void AnadirLinea(std::string_view linea);

// Enseña Image1, Image2 o Image3 (1, 2 o 3) y esconde los otros dos.
void MostrarImagen(int numero);

// La región viva: lee en voz alta lo que aparece.
void Anunciar(std::string_view texto);

void PonerTexto(const char* id, std::string_view texto);
void PonerAlternativo(const char* id, std::string_view texto);
void PonerAtributo(const char* id, const char* atributo, std::string_view texto);

// La lengua en que está la página («es», «en»): <html lang>, su manifiesto,
// volver a jugar en ella, y los enlaces a las otras, cada uno con el nombre
// de esa lengua en ella misma. Los textos, ya cambiados, se dejan ver. Si la
// ha elegido el jugador y la dirección lleva ?idioma=, pasa a ser el de
// ahora.
struct Enlace {
    std::string_view codigo;
    std::string_view nombre;
};
void PonerLengua(std::string_view codigo, const std::vector<Enlace>& otras, bool elegida);
// La lengua que eligió la página al cargarse, y el catálogo (.mo) que trajo
// para ella, si lo trajo.
std::string LenguaPedida();
std::optional<std::string> CatalogoTraido();
void Enfocar(const char* id);

// Enseña o esconde un elemento.
void Mostrar(const char* id, bool visible);

// Form1 deja de estar ocupada y atiende; los enlaces de la partida también.
void Form1Usable();
// Abre un <dialog> modal con el foco en uno de sus botones.
void AbrirDialogo(const char* id, const char* boton);
// Lo cierra si está abierto.
void CerrarDialogo(const char* id);
// El juego ha acabado: Form1 se queda como está pero deja de atender.
void Acabar();

// Un fichero que se descarga con ese nombre.
void Descargar(const char* nombre, std::string_view texto, const char* tipo);

// La transcripción bajo el juego: una línea por hijo, cada una con la
// lengua en que se dijo («es», «en»).
void VaciarTranscripcion();
void AnadirTranscripcion(std::string_view linea, std::string_view lengua);

// La carpeta de la página: su camino hasta la última barra ("/" en la raíz).
std::string Carpeta();

// Pide al navegador el cerrojo del registro de la sesión para esta
// pestaña: sólo si está libre, o quitándoselo a la pestaña que lo tenga.
// La respuesta llega después, como un evento (zarpon_registro en main.cpp).
void PedirRegistro(std::string_view nombre, bool quitandoselo);

// localStorage. Leer da nada si no está o el navegador no deja leer;
// Guardar da falso si no deja guardar (sin espacio, o bloqueado).
std::optional<std::string> LeerClave(std::string_view clave);
bool GuardarClave(std::string_view clave, std::string_view texto);
// Como GuardarClave, pero la escritura se hace después de pintar el turno (o
// al irse de la página), fuera del tiempo que tarda en verse; leer ya da lo
// guardado. Falso si lo que quedó esperando de esa clave no se pudo guardar.
bool GuardarClaveTrasPintar(std::string_view clave, std::string_view texto);
// Como GuardarClaveTrasPintar con lo guardado y `texto` detrás, sin traer lo
// guardado al C++ ni mandarlo entero otra vez. Falso si no había nada con esa
// clave (o no se puede leer) y si GuardarClaveTrasPintar daría falso.
bool AnadirAClaveTrasPintar(std::string_view clave, std::string_view texto);
void BorrarClave(std::string_view clave);
// Las claves que empiezan por `prefijo`, o ninguna si no deja leer.
std::vector<std::string> Claves(std::string_view prefijo);

}  // namespace zarpon::web::dom
