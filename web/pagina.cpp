#include "pagina.h"

#include <string>
#include <utility>

#include "dom.h"
#include "juego/el_zarpon.h"
#include "mundo/comun.h"
#include "mundo/traduccion.h"

namespace zarpon::web {

namespace {

// Lo que se pintará al recargar, junto al registro (Pagina::ApuntarPantalla;
// index.html lo lee con este nombre, con «zarpon.» y la carpeta delante).
constexpr std::string_view kPantalla = "pantalla";

int NumeroDeImagen(Imagen imagen) {
    switch (imagen) {
        case Imagen::Retrato: return 1;
        case Imagen::Titulo: return 2;
        case Imagen::Ayuda: break;
    }
    return 3;
}

}  // namespace

std::string NombreDelRegistro() { return PrefijoDeClaves() + "zarpon.sesion"; }

std::string ClaveDelIdioma() { return PrefijoDeClaves() + "idioma"; }

Pagina::Pagina(Reloj reloj, idioma::Lenguas lenguas)
    : reloj_(std::move(reloj)), lenguas_(lenguas), ediciones_(lenguas.size()) {
    sesion_.emplace(static_cast<sesion::Vista&>(*this), almacen_, cajon_, reloj_, *edicion_);
}

const mundo::Edicion* Pagina::Montar(std::string_view codigo, const std::optional<std::string>& mo) {
    const idioma::Lengua* lengua = idioma::LenguaDeCodigo(lenguas_, codigo);
    if (lengua == nullptr) return nullptr;
    // La primera, el castellano, no lleva catálogo.
    if (lengua == &lenguas_.front()) return &mundo::EdicionOriginal();
    std::unique_ptr<mundo::Edicion>& edicion = ediciones_[static_cast<std::size_t>(lengua - lenguas_.data())];
    // Una lengua que ya se montó no hace falta volver a leerla.
    if (edicion) return edicion.get();
    if (!mo) return nullptr;
    std::optional<idioma::Catalogo> catalogo = idioma::Catalogo::Leer(*mo);
    if (!catalogo) return nullptr;
    edicion = std::make_unique<mundo::Edicion>(std::move(*catalogo), lengua);
    return edicion.get();
}

bool Pagina::ElegirIdioma(std::string_view codigo, const std::optional<std::string>& mo) {
    // Una lengua que no es de la tabla es el castellano.
    if (idioma::LenguaDeCodigo(lenguas_, codigo) == nullptr) codigo = lenguas_.front().codigo;
    const mundo::Edicion* edicion = Montar(codigo, mo);
    const bool pedida = edicion != nullptr;
    edicion_ = pedida ? edicion : &mundo::EdicionOriginal();
    sesion_->CambiarLengua(*edicion_);
    PonerTextos(false);
    if (!pedida) dom::PonerTexto("Aviso", kSinCatalogo);
    return pedida;
}

void Pagina::CambiarIdioma(std::string_view codigo, const std::optional<std::string>& mo) {
    if (codigo == Codigo()) return;
    const mundo::Edicion* edicion = Montar(codigo, mo);
    if (edicion == nullptr) {
        // Se sigue en la que estaba.
        dom::PonerTexto("Aviso", Tr(kSinCatalogo));
        return;
    }
    edicion_ = edicion;
    dom::GuardarClave(ClaveDelIdioma(), Codigo());
    PonerTextos(true);
    dom::PonerTexto("Aviso", "");
    // La partida sigue donde estaba, con el mundo en la lengua nueva (y, si
    // ya acabó, con sus textos); el registro de la sesión no lleva lengua.
    // La lista se pasa en el acto a la lengua nueva: se describe otra vez la
    // sala, sin que sea un turno; la transcripción se queda como se dijo.
    sesion_->CambiarLengua(*edicion_);
    sesion_->DescribirDeNuevo();
}

std::string_view Pagina::Codigo() const {
    return edicion_->lengua() != nullptr ? edicion_->lengua()->codigo : lenguas_.front().codigo;
}

std::string_view Pagina::Tr(std::string_view texto) const { return edicion_->Tr(texto); }

void Pagina::PonerTextos(bool elegida) {
    using sesion::DatosDe;
    for (const sesion::DatosBoton& datos : sesion::kBotones) {
        dom::PonerTexto(datos.control, sesion::Rotulo(datos.boton, edicion_->catalogo()));
        dom::PonerAtributo(datos.control, "aria-description", sesion::Descripcion(datos.boton, edicion_->catalogo()));
        // Los rótulos con un espacio al final lo llevan fuera de su nombre.
        if (datos.rotulo.ends_with(' '))
            dom::PonerAtributo(datos.control, "aria-label", sesion::NombreAccesible(datos.boton, edicion_->catalogo()));
    }
    for (const TextoDeLaPagina& t : kTextosDeLaPagina) {
        if (t.atributo == nullptr)
            dom::PonerTexto(t.id, Tr(t.texto));
        else
            dom::PonerAtributo(t.id, t.atributo, Tr(t.texto));
    }
    dom::PonerAlternativo("Image3", sesion_->TextoDeLaAyuda());
    // Las ventanas, por si se abren (o están abiertas) en la lengua nueva.
    dom::PonerTexto("SalirTitulo", Tr(comun::kTituloDespedida));
    dom::PonerTexto("SalirTexto", Tr(comun::kDespedida));
    for (const Final final : {Final::Victoria, Final::Derrota}) {
        const sesion::TextoFinal texto = sesion_->TextoDelFinal(final);
        const bool victoria = final == Final::Victoria;
        dom::PonerTexto(victoria ? "Form2Label1" : "Form3Label1", texto.titular);
        dom::PonerTexto(victoria ? "Form2Label2" : "Form3Label2", texto.parrafo);
    }
    if (!otraPestana_.empty()) dom::PonerTexto("OtraPestanaTexto", Tr(otraPestana_));
    // Los enlaces de la barra: uno a cada una de las otras lenguas de la
    // tabla, con su nombre en ella.
    std::vector<dom::Enlace> otras;
    for (const idioma::Lengua& lengua : lenguas_)
        if (lengua.codigo != Codigo()) otras.push_back({lengua.codigo, lengua.nombre});
    dom::PonerLengua(Codigo(), otras, elegida);
}

void Pagina::Arrancar(bool registroPropio) {
    dom::PonerAlternativo("Image3", sesion_->TextoDeLaAyuda());
    cajon_.Propio(registroPropio);
    Empezar();
    BarraDeLaPartida();
    if (!registroPropio) BarraDeOtraPestana(kRegistroDeOtra);
    dom::Form1Usable();
    dom::Enfocar(sesion::DatosDe(Boton::Objetos).control);
    ApuntarPantalla();
}

void Pagina::Empezar() {
    const bool retomada = sesion_->Empezar();
    // Al retomar, la transcripción de antes; una nueva ya se ha ido
    // escribiendo al arrancar.
    if (retomada)
        for (const std::string& linea : sesion_->Transcripcion()) dom::AnadirTranscripcion(linea, Codigo());
}

void Pagina::ApuntarPantalla() {
    std::string pantalla;
    if (const std::optional<sesion::Sesion::Pantalla> retomada = acabada_ ? std::nullopt : sesion_->PantallaAlRetomar()) {
        pantalla = "1\t" + std::to_string(NumeroDeImagen(retomada->imagen));
        for (const std::string& linea : retomada->lista) {
            // Una línea con un salto dentro no cabe en un renglón: sin
            // pantalla, la página espera al juego, como sin ella.
            if (linea.find_first_of("\r\n") != std::string::npos) {
                pantalla.clear();
                break;
            }
            pantalla += '\n';
            pantalla += linea;
        }
    }
    if (pantalla_ == pantalla) return;
    pantalla_ = pantalla;
    if (pantalla.empty())
        cajon_.Borrar(kPantalla);
    else
        cajon_.Escribir(kPantalla, pantalla);
}

void Pagina::SeguirAqui() {
    if (acabada_ || cajon_.propio()) return;
    dom::PedirRegistro(NombreDelRegistro(), true);
}

void Pagina::RegistroTomado() {
    if (acabada_ || cajon_.propio()) return;
    // Lo jugado aquí aparte se deja: sigue la partida del registro, con su
    // transcripción, como al recargar.
    cajon_.Propio(true);
    sesion_.emplace(static_cast<sesion::Vista&>(*this), almacen_, cajon_, reloj_, *edicion_);
    dom::PonerTexto("Aviso", "");
    dom::CerrarDialogo("Nueva");
    dom::VaciarTranscripcion();
    Empezar();
    BarraDeLaPartida();
    BarraDeOtraPestana({});
    dom::Enfocar(sesion::DatosDe(Boton::Objetos).control);
    // Lo apuntado hasta ahora iba a la memoria: la del almacén es la de la
    // otra pestaña.
    pantalla_.reset();
    ApuntarPantalla();
}

void Pagina::RegistroPerdido() {
    if (!cajon_.propio()) return;
    // La partida sigue aquí, tal cual, pero lo que se juegue va a la
    // memoria: el registro es ya de la otra pestaña.
    cajon_.Propio(false);
    if (!acabada_) BarraDeOtraPestana(kRegistroPerdido);
}

void Pagina::BarraDeOtraPestana(std::string_view texto) {
    otraPestana_ = texto;
    dom::PonerTexto("OtraPestanaTexto", Tr(texto));
    dom::Mostrar("OtraPestana", !texto.empty());
}

bool Pagina::Tecla(const sesion::Tecla& tecla) {
    if (acabada_ || sesion_->terminada()) return false;
    switch (sesion::AccionDeTecla(tecla)) {
        case sesion::Accion::Intro:
            sesion_->Intro(dom::Orden());
            ApuntarPantalla();
            return true;
        case sesion::Accion::Escape:
            // La despedida, modal; al cerrarla se acaba (Cerrar).
            dom::PonerTexto("SalirTitulo", Tr(comun::kTituloDespedida));
            dom::PonerTexto("SalirTexto", Tr(comun::kDespedida));
            dom::AbrirDialogo("Salir", "SalirOK");
            return true;
        case sesion::Accion::Anterior:
            sesion_->Anterior();
            return true;
        case sesion::Accion::Siguiente:
            sesion_->Siguiente();
            return true;
        case sesion::Accion::Deshacer:
            sesion_->Deshacer();
            ApuntarPantalla();
            return true;
        // Control+T y Control+N son del navegador (una pestaña, una
        // ventana): en la página están los botones de debajo del juego.
        case sesion::Accion::Transcripcion:
        case sesion::Accion::NuevaPartida:
        case sesion::Accion::Ninguna:
            break;
    }
    return false;
}

void Pagina::Pulsar(Boton boton) {
    if (acabada_) return;
    sesion_->Pulsar(boton);
    // Guardar Partida deja una (si el navegador la guarda); otra pestaña
    // puede haberla guardado entretanto.
    BarraDeLaPartida();
    ApuntarPantalla();
}

void Pagina::BarraDeLaPartida() {
    const bool hay = almacen_.Texto().has_value();
    if (hayPartida_ == hay) return;
    hayPartida_ = hay;
    dom::Mostrar("PartidasTexto", hay);
    dom::Mostrar("SinPartida", !hay);
    // Bajarla sigue a mano sin ella, y dice que no hay ninguna.
    dom::PonerAtributo("Descargar", "aria-disabled", hay ? "false" : "true");
}

void Pagina::Cerrar() {
    if (acabada_) return;
    // Tanto de la despedida como de una ventana del final se sale acabando.
    sesion_->Acabar();
    ApuntarPantalla();
}

void Pagina::Deshacer() {
    if (acabada_) return;
    dom::PonerTexto("Aviso", "");
    sesion_->Deshacer();
    ApuntarPantalla();
}

void Pagina::PreguntarNuevaPartida() {
    if (acabada_ || sesion_->terminada()) return;
    dom::AbrirDialogo("Nueva", "NuevaSi");
}

void Pagina::NuevaPartida() {
    if (acabada_ || sesion_->terminada()) return;
    dom::PonerTexto("Aviso", "");
    dom::VaciarTranscripcion();
    sesion_->NuevaPartida();
    dom::Enfocar(sesion::DatosDe(Boton::Objetos).control);
    ApuntarPantalla();
}

void Pagina::Descargar() {
    const std::optional<std::string> texto = almacen_.Texto();
    if (!texto) {
        dom::PonerTexto("Aviso", Tr(kSinPartida));
        return;
    }
    dom::PonerTexto("Aviso", "");
    dom::Descargar(kFicheroPartida, *texto, "application/octet-stream");
}

void Pagina::Abrir(std::string_view contenido) {
    if (acabada_ || sesion_->terminada()) return;
    dom::PonerTexto("Aviso", "");
    // Bien o mal, se carga como con Cargar Partida: el almacén le da lo
    // abierto, o nada que leer si el fichero no vale.
    almacen_.Abrir(contenido);
    sesion_->Pulsar(Boton::Cargar);
    BarraDeLaPartida();
    ApuntarPantalla();
}

void Pagina::DescargarTranscripcion() {
    std::string texto;
    for (const std::string& linea : sesion_->Transcripcion()) {
        texto += linea;
        texto += '\n';
    }
    dom::Descargar(std::string(Tr(kFicheroTranscripcion)).c_str(), texto, "text/plain;charset=utf-8");
}

std::string Pagina::Orden() const { return dom::Orden(); }
void Pagina::VaciarOrden() { dom::PonerOrden(""); }
void Pagina::PonerOrden(std::string_view texto) { dom::PonerOrden(texto); }
void Pagina::BorrarLista() { dom::BorrarLista(); }
void Pagina::AnadirLinea(std::string_view linea) { dom::AnadirLinea(linea); }
void Pagina::MostrarImagen(Imagen imagen) { dom::MostrarImagen(NumeroDeImagen(imagen)); }
void Pagina::Anunciar(std::string_view texto) { dom::Anunciar(texto); }

void Pagina::Avisar(std::string_view aviso) {
    dom::PonerTexto("Aviso", aviso);
    dom::Anunciar(aviso);
}

void Pagina::Transcribir(const std::vector<std::string>& lineas) {
    // Cada línea, con la lengua en que se dice, que se queda con ella.
    for (const std::string& linea : lineas) dom::AnadirTranscripcion(linea, Codigo());
}

void Pagina::AbrirFinal(Final final) {
    // La ventana modal deja Form1 detrás tal como está y sin atender a nada.
    const sesion::TextoFinal texto = sesion_->TextoDelFinal(final);
    const bool victoria = final == Final::Victoria;
    dom::PonerTexto(victoria ? "Form2Label1" : "Form3Label1", texto.titular);
    dom::PonerTexto(victoria ? "Form2Label2" : "Form3Label2", texto.parrafo);
    dom::AbrirDialogo(victoria ? "Form2" : "Form3", victoria ? "Form2Command1" : "Form3Command1");
}

void Pagina::Terminar() {
    if (acabada_) return;
    acabada_ = true;
    BarraDeOtraPestana({});
    dom::Acabar();
}

}  // namespace zarpon::web
