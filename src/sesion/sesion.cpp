#include "sesion/sesion.h"

#include "idioma/elegido.h"
#include "sesion/ordenes.h"

#include <utility>

namespace zarpon::sesion {

Sesion::Sesion(Vista& vista, Almacen& partida, Cajon& cajon, Reloj reloj)
    : vista_(vista), partida_(partida), cajon_(&cajon), reloj_(std::move(reloj)) {
    juego_.emplace(static_cast<Frontal&>(*this), partida_, reloj_);
}

bool Sesion::Empezar() {
    // Otra copia del juego tiene la sesión: esta juega sólo en memoria y no
    // toca lo guardado.
    if (!cajon_->Tomar()) {
        cajon_ = &sinCajon_;
        EmpezarDeCero();
        vista_.Avisar(idioma::Tr(kSesionEnOtraCopia));
        return false;
    }
    Registro::Leido leido = Registro::Leer(*cajon_);
    if (leido.registro) {
        registro_ = std::move(*leido.registro);
        for (const std::string& orden : registro_.Ordenes()) historial_.Apuntar(orden);
        const std::size_t ultimo = registro_.eventos().size() - 1;
        juego_.emplace(static_cast<Frontal&>(*this), partida_, reloj_, registro_.eventos()[ultimo].estado);
        Pintar(ultimo);
        if (leido.lectura == Registro::Lectura::ConPerdidas) vista_.Avisar(idioma::Tr(kSesionIncompleta));
        // Lo que se leyó se vuelve a escribir si hace falta, y sobra lo
        // que el registro no nombra.
        Guardar();
        if (cajon_->guarda()) registro_.Limpiar(*cajon_);
        return true;
    }
    // No se puede leer nada: se aparta para no pisarlo, y partida nueva.
    if (leido.lectura == Registro::Lectura::Ilegible) cajon_->ApartarSesion();
    EmpezarDeCero();
    if (leido.lectura == Registro::Lectura::Ilegible) vista_.Avisar(idioma::Tr(kSesionPerdida));
    return false;
}

void Sesion::EmpezarDeCero() {
    registro_.Olvidar(*cajon_);
    registro_ = Registro();
    historial_ = Historial();
    juego_.emplace(static_cast<Frontal&>(*this), partida_, reloj_);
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

void Sesion::CambiarLengua() {
    if (terminada()) return;
    const Estado estado = juego_->estado();
    juego_.emplace(static_cast<Frontal&>(*this), partida_, reloj_, estado);
}

void Sesion::Intro(std::string_view orden) {
    if (terminada()) return;
    // Unas pocas líneas exactas son de la sesión y no llegan a las reglas
    // (sesion/ordenes.h). Deshacer y empezar de nuevo no son órdenes del
    // juego: no se apuntan, como no se apunta el menú que hace lo mismo.
    const std::optional<OrdenDeSesion> propia = OrdenDeSesionDe(orden);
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
            if (e->tipo == Evento::Tipo::Orden && OrdenDeSesionDe(e->texto) != OrdenDeSesion::OtraVez) {
                jugada = e->texto;
                break;
            }
        }
    }
    // Se apunta antes del turno, que suele vaciar la caja.
    historial_.Apuntar(jugada);
    Abrir(Evento::Tipo::Orden, jugada);
    if (OrdenDeSesionDe(jugada) == OrdenDeSesion::Ayuda) {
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
        vista_.Avisar(idioma::Tr(kNadaQueDeshacer));
        return;
    }
    const std::size_t paso = registro_.pasos().back();
    const Evento& antes = registro_.eventos()[paso - 1];
    // La caja, como estaba al pulsar: la orden escrita, o lo que hubiera al cargar.
    std::string caja = registro_.eventos()[paso].texto;
    juego_.emplace(static_cast<Frontal&>(*this), partida_, reloj_, antes.estado);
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
    if (!juego_->terminado()) {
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
}

void Sesion::Apuntar() {
    abierto_->estado = juego_->estado();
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
    vista_.Transcribir(registro_.Transcribir(registro_.eventos().size() - 1));
}

void Sesion::Cerrar() {
    if (!abierto_ || acabada_) return;
    Apuntar();
    Guardar();
}

void Sesion::Guardar() {
    if (!cajon_->guarda()) return;
    if (registro_.Guardar(*cajon_) || avisadoSinGuardar_) return;
    avisadoSinGuardar_ = true;
    vista_.Avisar(idioma::Tr(kSesionSinGuardar));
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
    if (abierto_) abierto_->imagen = imagen;
}

void Sesion::AbrirFinal(Final final) {
    // De una ventana del final sólo se sale acabando: la sesión acaba aquí,
    // y lo que se ha escrito y el final se anuncian y se transcriben ya,
    // antes de abrirla (en la ventana, abrirla no vuelve).
    if (abierto_) {
        abierto_->final = final;
        Apuntar();
    }
    registro_.Olvidar(*cajon_);
    vista_.AbrirFinal(final);
}

void Sesion::Terminar() {
    if (acabada_) return;
    // Lo que quede del último evento (la orden con FIN) va a la
    // transcripción; el registro se borra: la próxima vez, partida nueva.
    if (abierto_) Apuntar();
    acabada_ = true;
    registro_.Olvidar(*cajon_);
    vista_.Terminar();
}

}  // namespace zarpon::sesion
