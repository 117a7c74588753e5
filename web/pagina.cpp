#include "pagina.h"

#include <utility>

#include "dom.h"
#include "idioma/elegido.h"
#include "juego/el_zarpon.h"
#include "mundo/comun.h"

namespace zarpon::web {

namespace {

int NumeroDeImagen(Imagen imagen) {
    switch (imagen) {
        case Imagen::Retrato: return 1;
        case Imagen::Titulo: return 2;
        case Imagen::Ayuda: break;
    }
    return 3;
}

// El enlace de la barra lleva a la otra lengua, con su nombre en ella.
struct OtraLengua {
    idioma::Idioma lengua;
    std::string_view nombre;
};
OtraLengua LaOtra(idioma::Idioma lengua) {
    if (lengua == idioma::Idioma::Ingles) return {idioma::Idioma::Castellano, "Español"};
    return {idioma::Idioma::Ingles, "English"};
}

}  // namespace

std::string NombreDelRegistro() { return PrefijoDeClaves() + "zarpon.sesion"; }

std::string ClaveDelIdioma() { return PrefijoDeClaves() + "idioma"; }

Pagina::Pagina(Reloj reloj) : reloj_(std::move(reloj)) {
    sesion_.emplace(static_cast<sesion::Vista&>(*this), almacen_, cajon_, reloj_);
}

namespace {

// El catálogo de una lengua con los bytes de su .mo: vacío para el
// castellano, y nada si falta o no se puede leer.
std::optional<idioma::Catalogo> CatalogoDe(idioma::Idioma lengua, const std::optional<std::string>& mo) {
    if (lengua == idioma::Idioma::Castellano) return idioma::Catalogo{};
    if (!mo) return std::nullopt;
    return idioma::Catalogo::Leer(*mo);
}

}  // namespace

bool Pagina::ElegirIdioma(idioma::Idioma lengua, const std::optional<std::string>& mo) {
    std::optional<idioma::Catalogo> catalogo = CatalogoDe(lengua, mo);
    const bool pedida = catalogo.has_value();
    if (pedida)
        idioma::Elegir(lengua, std::move(*catalogo));
    else
        idioma::Elegir(idioma::Idioma::Castellano, {});
    PonerTextos(false);
    if (!pedida) dom::PonerTexto("Aviso", kSinCatalogo);
    return pedida;
}

void Pagina::CambiarIdioma(idioma::Idioma lengua, const std::optional<std::string>& mo) {
    if (lengua == idioma::Elegido()) return;
    std::optional<idioma::Catalogo> catalogo = CatalogoDe(lengua, mo);
    if (!catalogo) {
        // Se sigue en la que estaba.
        dom::PonerTexto("Aviso", idioma::Tr(kSinCatalogo));
        return;
    }
    idioma::Elegir(lengua, std::move(*catalogo));
    dom::GuardarClave(ClaveDelIdioma(), idioma::Codigo(lengua));
    PonerTextos(true);
    dom::PonerTexto("Aviso", "");
    // La partida sigue donde estaba, con el mundo en la lengua nueva; el
    // registro de la sesión no lleva lengua.
    if (!acabada_) sesion_->CambiarLengua();
}

void Pagina::PonerTextos(bool elegida) {
    using sesion::DatosDe;
    for (const sesion::DatosBoton& datos : sesion::kBotones) {
        dom::PonerTexto(datos.control, sesion::Rotulo(datos.boton));
        dom::PonerAtributo(datos.control, "aria-description", sesion::Descripcion(datos.boton));
        // Los rótulos con un espacio al final lo llevan fuera de su nombre.
        if (datos.rotulo.ends_with(' '))
            dom::PonerAtributo(datos.control, "aria-label", sesion::NombreAccesible(datos.boton));
    }
    for (const TextoDeLaPagina& t : kTextosDeLaPagina) {
        if (t.atributo == nullptr)
            dom::PonerTexto(t.id, idioma::Tr(t.texto));
        else
            dom::PonerAtributo(t.id, t.atributo, idioma::Tr(t.texto));
    }
    dom::PonerAlternativo("Image3", sesion_->TextoDeLaAyuda());
    // Las ventanas, por si se abren (o están abiertas) en la lengua nueva.
    dom::PonerTexto("SalirTitulo", idioma::Tr(comun::kTituloDespedida));
    dom::PonerTexto("SalirTexto", idioma::Tr(comun::kDespedida));
    for (const Final final : {Final::Victoria, Final::Derrota}) {
        const sesion::TextoFinal texto = sesion_->TextoDelFinal(final);
        const bool victoria = final == Final::Victoria;
        dom::PonerTexto(victoria ? "Form2Label1" : "Form3Label1", texto.titular);
        dom::PonerTexto(victoria ? "Form2Label2" : "Form3Label2", texto.parrafo);
    }
    if (!otraPestana_.empty()) dom::PonerTexto("OtraPestanaTexto", idioma::Tr(otraPestana_));
    const OtraLengua otra = LaOtra(idioma::Elegido());
    dom::PonerLengua(idioma::Codigo(idioma::Elegido()), idioma::Codigo(otra.lengua), otra.nombre, elegida);
}

void Pagina::Arrancar(bool registroPropio) {
    dom::PonerAlternativo("Image3", sesion_->TextoDeLaAyuda());
    cajon_.Propio(registroPropio);
    Empezar();
    if (!registroPropio) BarraDeOtraPestana(kRegistroDeOtra);
    dom::Form1Usable();
    dom::Enfocar(sesion::DatosDe(Boton::Objetos).control);
}

void Pagina::Empezar() {
    const bool retomada = sesion_->Empezar();
    // Al retomar, la transcripción de antes; una nueva ya se ha ido
    // escribiendo al arrancar.
    if (retomada)
        for (const std::string& linea : sesion_->Transcripcion()) dom::AnadirTranscripcion(linea);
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
    sesion_.emplace(static_cast<sesion::Vista&>(*this), almacen_, cajon_, reloj_);
    dom::PonerTexto("Aviso", "");
    dom::CerrarDialogo("Nueva");
    dom::VaciarTranscripcion();
    Empezar();
    BarraDeOtraPestana({});
    dom::Enfocar(sesion::DatosDe(Boton::Objetos).control);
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
    dom::PonerTexto("OtraPestanaTexto", idioma::Tr(texto));
    dom::Mostrar("OtraPestana", !texto.empty());
}

bool Pagina::Tecla(const sesion::Tecla& tecla) {
    if (acabada_ || sesion_->terminada()) return false;
    switch (sesion::AccionDeTecla(tecla)) {
        case sesion::Accion::Intro:
            sesion_->Intro(dom::Orden());
            return true;
        case sesion::Accion::Escape:
            // La despedida, modal; al cerrarla se acaba (Cerrar).
            dom::PonerTexto("SalirTitulo", idioma::Tr(comun::kTituloDespedida));
            dom::PonerTexto("SalirTexto", idioma::Tr(comun::kDespedida));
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
}

void Pagina::Cerrar() {
    if (acabada_) return;
    // Tanto de la despedida como de una ventana del final se sale acabando.
    sesion_->Acabar();
}

void Pagina::Deshacer() {
    if (acabada_) return;
    dom::PonerTexto("Aviso", "");
    sesion_->Deshacer();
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
}

void Pagina::Descargar() {
    const std::optional<std::string> texto = almacen_.Texto();
    if (!texto) {
        dom::PonerTexto("Aviso", idioma::Tr(kSinPartida));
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
}

void Pagina::DescargarTranscripcion() {
    std::string texto;
    for (const std::string& linea : sesion_->Transcripcion()) {
        texto += linea;
        texto += '\n';
    }
    dom::Descargar(std::string(idioma::Tr(kFicheroTranscripcion)).c_str(), texto, "text/plain;charset=utf-8");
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
    for (const std::string& linea : lineas) dom::AnadirTranscripcion(linea);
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
