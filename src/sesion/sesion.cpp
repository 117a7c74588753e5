#include "sesion/sesion.h"

#include <utility>

#include "mundo/mundo.h"
#include "sesion/botones.h"
#include "sesion/ordenes.h"

namespace zarpon::sesion {

Sesion::Sesion(Vista& vista, Almacen& partida, Cajon& cajon, Reloj reloj, const mundo::Edicion& edicion)
    : vista_(vista), partida_(partida), cajon_(&cajon), reloj_(std::move(reloj)), edicion_(&edicion) {
    Montar();
}

void Sesion::Montar(const Estado& estado) {
    juegoTerminado_ = false;
    juego_.emplace(static_cast<Frontal&>(*this), partida_, reloj_, estado, edicion_->aventura());
}

bool Sesion::Empezar() {
    // Otra copia del juego tiene la sesión: esta juega sólo en memoria y no
    // toca lo guardado.
    if (!cajon_->Tomar()) {
        cajon_ = &sinCajon_;
        EmpezarDeCero();
        vista_.Avisar(edicion_->Tr(kSesionEnOtraCopia));
        return false;
    }
    Trozos::Leido leido = Trozos::Leer(*cajon_);
    if (leido.registro) {
        registro_ = std::move(*leido.registro);
        trozos_ = std::move(leido.trozos);
        // El registro guardado no trae lo que se dijo en cada evento: lo
        // leído se dice ahora, una vez, en la lengua con la que se abre.
        for (std::size_t i = 0; i < registro_.eventos().size(); ++i) DecirSiFalta(i);
        for (const std::string& orden : registro_.Ordenes()) historial_.Apuntar(orden);
        const std::size_t ultimo = registro_.eventos().size() - 1;
        Montar(registro_.eventos()[ultimo].estado);
        Pintar(ultimo);
        if (leido.lectura == Trozos::Lectura::ConPerdidas) vista_.Avisar(edicion_->Tr(kSesionIncompleta));
        // Lo que se leyó se vuelve a escribir si hace falta, y sobra lo
        // que el registro no nombra.
        Guardar();
        if (cajon_->guarda()) trozos_.Limpiar(*cajon_);
        return true;
    }
    // No se puede leer nada: se aparta para no pisarlo, y partida nueva.
    if (leido.lectura == Trozos::Lectura::Ilegible) cajon_->ApartarSesion();
    EmpezarDeCero();
    if (leido.lectura == Trozos::Lectura::Ilegible) vista_.Avisar(edicion_->Tr(kSesionPerdida));
    return false;
}

void Sesion::EmpezarDeCero() {
    trozos_.Olvidar(*cajon_);
    trozos_ = Trozos();
    registro_ = Registro();
    historial_ = Historial();
    Montar();
    Abrir(Evento::Tipo::Inicio);
    // Como al abrir la ventana: la lista vacía, la caja vacía y el cartel
    // del título, que está a la vista sin que se haya sorteado nada.
    vista_.BorrarLista();
    vista_.VaciarOrden();
    MostrarImagen(Imagen::Titulo);
    juego_->Arrancar();
    Cerrar();
    // La sala 1 no se anuncia: es lo primero que hay al abrir el juego.
}

void Sesion::CambiarLengua(const mundo::Edicion& edicion) {
    // También con el juego acabado: el que queda no debe seguir apuntando a
    // la edición de antes. Uno acabado se monta en su estado y sigue
    // acabado para la sesión.
    edicion_ = &edicion;
    const Estado estado = juego_->estado();
    const bool terminado = JuegoTerminado();
    Montar(estado);
    juegoTerminado_ = terminado;
}

void Sesion::DescribirDeNuevo() {
    if (terminada() || registro_.vacio()) return;
    // El juego describe la sala como con DESCRIPCIÓN; el estado, el dibujo
    // y la caja de antes se vuelven a poner, y sólo queda la lista nueva.
    const Estado estado = juego_->estado();
    const Imagen imagen = registro_.eventos().back().imagen;
    const std::string caja = vista_.Orden();
    juego_->Pulsar(Boton::Descripcion);
    Montar(estado);
    vista_.MostrarImagen(imagen);
    vista_.PonerOrden(caja);
    if (nuevas_.empty()) return;
    std::string texto;
    for (const std::string& linea : nuevas_) {
        if (!texto.empty()) texto += '\n';
        texto += linea;
    }
    nuevas_.clear();
    vista_.Anunciar(texto);
}

void Sesion::Intro(std::string_view orden) {
    if (terminada()) return;
    // Unas pocas líneas exactas son de la sesión y no llegan a las reglas
    // (sesion/ordenes.h). Deshacer y empezar de nuevo no son órdenes del
    // juego: no se apuntan, como no se apunta el menú que hace lo mismo.
    const std::optional<OrdenDeSesion> propia = OrdenDeSesionDe(orden, edicion_->catalogo());
    if (propia == OrdenDeSesion::Deshacer) {
        Deshacer();
        return;
    }
    if (propia == OrdenDeSesion::NuevaPartida) {
        NuevaPartida();
        return;
    }
    std::string jugada(orden);
    if (propia == OrdenDeSesion::OtraVez) {
        // La última orden jugada, tal como se escribió; sin ninguna, la
        // línea va a las reglas como otra cualquiera.
        for (auto e = registro_.eventos().rbegin(); e != registro_.eventos().rend(); ++e) {
            if (e->tipo == Evento::Tipo::Orden && OrdenDeSesionDe(e->texto, edicion_->catalogo()) != OrdenDeSesion::OtraVez) {
                jugada = e->texto;
                break;
            }
        }
    }
    // Se apunta antes del turno, que suele vaciar la caja.
    historial_.Apuntar(jugada);
    Abrir(Evento::Tipo::Orden, jugada);
    if (OrdenDeSesionDe(jugada, edicion_->catalogo()) == OrdenDeSesion::Ayuda) {
        juego_->Pulsar(Boton::Ayuda);
    } else {
        juego_->Jugar(jugada);
    }
    Cerrar();
}

void Sesion::Pulsar(Boton boton) {
    if (terminada()) return;
    // Con Cargar Partida se apunta lo que había en la caja, que deshacer
    // vuelve a poner.
    Abrir(Evento::Tipo::Boton, boton == Boton::Cargar ? vista_.Orden() : std::string(), boton);
    juego_->Pulsar(boton);
    Cerrar();
}

void Sesion::Anterior() {
    if (terminada()) return;
    if (const std::optional<std::string> texto = historial_.Anterior(vista_.Orden())) vista_.PonerOrden(*texto);
}

void Sesion::Siguiente() {
    if (terminada()) return;
    if (const std::optional<std::string> texto = historial_.Siguiente()) vista_.PonerOrden(*texto);
}

void Sesion::Deshacer() {
    if (terminada()) return;
    if (registro_.pasos().empty()) {
        vista_.Avisar(edicion_->Tr(kNadaQueDeshacer));
        return;
    }
    const std::size_t paso = registro_.pasos().back();
    const Evento& antes = registro_.eventos()[paso - 1];
    // La caja, como estaba al pulsar: la orden escrita, o lo que hubiera al cargar.
    std::string caja = registro_.eventos()[paso].texto;
    Montar(antes.estado);
    Abrir(Evento::Tipo::Deshacer);
    BorrarLista();
    for (const std::uint32_t id : registro_.ListaTras(paso - 1)) AnadirLinea(registro_.Linea(id));
    MostrarImagen(antes.imagen);
    vista_.PonerOrden(caja);
    historial_.Soltar();
    Cerrar();
}

void Sesion::NuevaPartida() {
    if (acabada_) return;
    EmpezarDeCero();
}

void Sesion::Acabar() {
    if (acabada_) return;
    // Si el motor ya acabó (se abrió una ventana del final), sólo queda
    // cerrar la sesión.
    if (!JuegoTerminado()) {
        juego_->Terminar();
    } else {
        Terminar();
    }
}

std::vector<std::string> Sesion::Transcripcion() const {
    std::vector<std::string> lineas;
    for (std::size_t i = 0; i < registro_.eventos().size(); ++i) {
        std::vector<std::string> evento = registro_.Transcribir(i);
        lineas.insert(lineas.end(), std::make_move_iterator(evento.begin()), std::make_move_iterator(evento.end()));
    }
    return lineas;
}

void Sesion::Abrir(Evento::Tipo tipo, std::string texto, Boton boton) {
    Evento e;
    e.tipo = tipo;
    e.boton = boton;
    e.texto = std::move(texto);
    if (!registro_.vacio()) e.imagen = registro_.eventos().back().imagen;
    abierto_ = std::move(e);
    nuevas_.clear();
    ayudaALaVista_ = false;
}

void Sesion::Apuntar() {
    abierto_->estado = juego_->estado();
    // Lo que la transcripción cita de él, en la lengua en que se ha dicho:
    // así se queda aunque la lengua cambie después.
    abierto_->dicho = LoDicho(*abierto_);
    registro_.Anadir(std::move(*abierto_));
    abierto_.reset();
    if (!nuevas_.empty()) {
        std::string texto;
        for (const std::string& linea : nuevas_) {
            if (!texto.empty()) texto += '\n';
            texto += linea;
        }
        nuevas_.clear();
        // La sala 1 de una partida nueva no se anuncia.
        if (registro_.eventos().back().tipo != Evento::Tipo::Inicio) vista_.Anunciar(texto);
    }
    // La ayuda es un dibujo: quien no lo ve la oye, como una respuesta.
    if (ayudaALaVista_) vista_.Anunciar(TextoDeLaAyuda());
    ayudaALaVista_ = false;
    vista_.Transcribir(registro_.Transcribir(registro_.eventos().size() - 1));
}

void Sesion::Cerrar() {
    if (!abierto_ || acabada_) return;
    Apuntar();
    Guardar();
}

Evento::Dicho Sesion::LoDicho(const Evento& evento) const {
    Evento::Dicho dicho;
    switch (evento.tipo) {
        case Evento::Tipo::Inicio:
            if (evento.recorte) dicho.rotulo = edicion_->Tr(kTranscripcionRecortada);
            break;
        case Evento::Tipo::Orden:
            break;
        case Evento::Tipo::Boton:
            dicho.rotulo = Rotulo(evento.boton, edicion_->catalogo());
            break;
        case Evento::Tipo::Deshacer:
            dicho.rotulo = edicion_->Tr(kCaptionDeshacer);
            break;
    }
    if (evento.final) {
        const mundo::TextoFinal& texto = edicion_->Final(*evento.final);
        dicho.titular = texto.titular;
        dicho.parrafo = texto.parrafo;
    }
    return dicho;
}

void Sesion::DecirSiFalta(std::size_t i) {
    const Evento& evento = registro_.eventos()[i];
    if (!evento.dicho) registro_.Decir(i, LoDicho(evento));
}

void Sesion::GuardarEntero() {
    trozos_.GuardarEnteroLaProxima();
    Guardar();
}

void Sesion::Guardar() {
    if (!cajon_->guarda()) return;
    const bool guardado = trozos_.Guardar(registro_, *cajon_);
    // Si se ha pasado del tope, lo que queda empieza en un inicio recortado,
    // que avisa de ello en la lengua de ahora.
    if (!registro_.vacio()) DecirSiFalta(0);
    if (guardado || avisadoSinGuardar_) return;
    avisadoSinGuardar_ = true;
    vista_.Avisar(edicion_->Tr(kSesionSinGuardar));
}

std::optional<Sesion::Pantalla> Sesion::PantallaAlRetomar() const {
    if (terminada() || registro_.vacio()) return std::nullopt;
    const std::size_t ultimo = registro_.eventos().size() - 1;
    Pantalla pantalla{registro_.eventos()[ultimo].imagen, {}};
    for (const std::uint32_t id : registro_.ListaTras(ultimo)) pantalla.lista.push_back(registro_.Linea(id));
    return pantalla;
}

void Sesion::Pintar(std::size_t i) {
    vista_.BorrarLista();
    for (const std::uint32_t id : registro_.ListaTras(i)) vista_.AnadirLinea(registro_.Linea(id));
    vista_.MostrarImagen(registro_.eventos()[i].imagen);
}

void Sesion::VaciarOrden() {
    vista_.VaciarOrden();
    historial_.Soltar();
}

void Sesion::BorrarLista() {
    vista_.BorrarLista();
    nuevas_.clear();
    if (abierto_) {
        abierto_->borro = true;
        abierto_->lineas.clear();
    }
}

void Sesion::AnadirLinea(std::string_view linea) {
    vista_.AnadirLinea(linea);
    nuevas_.emplace_back(linea);
    if (abierto_) abierto_->lineas.push_back(registro_.Id(linea));
}

void Sesion::MostrarImagen(Imagen imagen) {
    vista_.MostrarImagen(imagen);
    if (!abierto_) return;
    abierto_->imagen = imagen;
    // Deshacer vuelve a poner el dibujo de antes, pero no lo pide nadie.
    ayudaALaVista_ = imagen == Imagen::Ayuda && abierto_->tipo != Evento::Tipo::Deshacer;
}

void Sesion::AbrirFinal(Final final) {
    // De una ventana del final sólo se sale acabando: la sesión acaba aquí,
    // y lo que se ha escrito y el final se anuncian y se transcriben ya,
    // antes de abrirla (en la ventana, abrirla no vuelve).
    if (abierto_) {
        abierto_->final = final;
        Apuntar();
    }
    trozos_.Olvidar(*cajon_);
    vista_.AbrirFinal(final);
}

void Sesion::Terminar() {
    if (acabada_) return;
    // Lo que quede del último evento (la orden con FIN) va a la
    // transcripción; el registro se borra: la próxima vez, partida nueva.
    if (abierto_) Apuntar();
    acabada_ = true;
    trozos_.Olvidar(*cajon_);
    vista_.Terminar();
}

}  // namespace zarpon::sesion
