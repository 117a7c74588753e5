#include "sesion/sesion.h"

#include <utility>

namespace zarpon::sesion {

Sesion::Sesion(Pantalla& pantalla, Almacen& partida, Cajon& cajon, Reloj reloj)
    : pantalla_(pantalla), partida_(partida), cajon_(&cajon), reloj_(std::move(reloj)) {
    juego_.emplace(static_cast<Frontal&>(*this), partida_, reloj_);
}

bool Sesion::Empezar() {
    // Otra copia del juego tiene la sesión: esta juega sólo en memoria y no
    // toca lo guardado.
    if (!cajon_->Tomar()) {
        cajon_ = &sinCajon_;
        PartidaNueva();
        pantalla_.Avisar(kSesionEnOtraCopia);
        return false;
    }
    Registro::Leido leido = Registro::Leer(*cajon_);
    if (leido.registro) {
        registro_ = std::move(*leido.registro);
        for (const std::string& orden : registro_.Ordenes()) historial_.Apuntar(orden);
        const std::size_t ultimo = registro_.eventos().size() - 1;
        juego_.emplace(static_cast<Frontal&>(*this), partida_, reloj_, registro_.eventos()[ultimo].estado);
        Pintar(ultimo);
        if (leido.lectura == Registro::Lectura::ConPerdidas) pantalla_.Avisar(kSesionIncompleta);
        // Lo que se leyó se vuelve a escribir si hace falta, y sobra lo
        // que el registro no nombra.
        Guardar();
        if (cajon_->guarda()) registro_.Limpiar(*cajon_);
        return true;
    }
    // No se puede leer nada: se aparta para no pisarlo, y partida nueva.
    if (leido.lectura == Registro::Lectura::Ilegible) cajon_->ApartarSesion();
    PartidaNueva();
    if (leido.lectura == Registro::Lectura::Ilegible) pantalla_.Avisar(kSesionPerdida);
    return false;
}

void Sesion::PartidaNueva() {
    registro_.Olvidar(*cajon_);
    registro_ = Registro();
    historial_ = Historial();
    juego_.emplace(static_cast<Frontal&>(*this), partida_, reloj_);
    Abrir(Evento::Tipo::Inicio);
    // Como al abrir la ventana: la lista vacía, la caja vacía y el cartel
    // del título, que está a la vista sin que se haya sorteado nada.
    pantalla_.BorrarLista();
    pantalla_.VaciarOrden();
    MostrarImagen(Imagen::Titulo);
    juego_->Form_Load();
    Cerrar();
    // La sala 1 no se anuncia: es lo primero que hay al abrir el juego.
}

void Sesion::Intro() {
    if (terminada()) return;
    const std::string orden = pantalla_.Orden();
    // Se apunta antes del turno, que suele vaciar la caja.
    historial_.Apuntar(orden);
    Abrir(Evento::Tipo::Orden, orden);
    juego_->PulsarIntro();
    Cerrar();
}

void Sesion::Pulsar(Boton boton) {
    if (terminada()) return;
    Abrir(Evento::Tipo::Boton, boton == Boton::Cargar ? pantalla_.Orden() : std::string(), boton);
    switch (boton) {
        case Boton::Objetos: juego_->Command3_Click(); break;
        case Boton::Descripcion: juego_->Command1_Click(); break;
        case Boton::Salidas: juego_->Command2_Click(); break;
        case Boton::Guardar: juego_->Guardar_Click(); break;
        case Boton::Cargar: juego_->Cargar_Click(); break;
        case Boton::Ayuda: juego_->Acercade_Click(); break;
        case Boton::Fin: juego_->Command4_Click(); break;
    }
    Cerrar();
}

void Sesion::Anterior() {
    if (terminada()) return;
    if (const std::optional<std::string> texto = historial_.Anterior(pantalla_.Orden())) pantalla_.PonerOrden(*texto);
}

void Sesion::Siguiente() {
    if (terminada()) return;
    if (const std::optional<std::string> texto = historial_.Siguiente()) pantalla_.PonerOrden(*texto);
}

void Sesion::Deshacer() {
    if (terminada()) return;
    if (registro_.pasos().empty()) {
        pantalla_.Avisar(kNadaQueDeshacer);
        return;
    }
    const std::size_t paso = registro_.pasos().back();
    const Evento& antes = registro_.eventos()[paso - 1];
    // La caja, como estaba al pulsar: la orden escrita, o lo que hubiera al cargar.
    std::string caja = registro_.eventos()[paso].texto;
    juego_.emplace(static_cast<Frontal&>(*this), partida_, reloj_, antes.estado);
    Abrir(Evento::Tipo::Deshacer);
    BorrarLista();
    for (const std::uint32_t id : registro_.PantallaTras(paso - 1)) AnadirLinea(registro_.Linea(id));
    MostrarImagen(antes.imagen);
    pantalla_.PonerOrden(caja);
    historial_.Soltar();
    Cerrar();
}

void Sesion::NuevaPartida() {
    if (acabada_) return;
    PartidaNueva();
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
        if (registro_.eventos().back().tipo != Evento::Tipo::Inicio) pantalla_.Anunciar(texto);
    }
    pantalla_.Transcribir(registro_.Transcribir(registro_.eventos().size() - 1));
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
    pantalla_.Avisar(kSesionSinGuardar);
}

void Sesion::Pintar(std::size_t i) {
    pantalla_.BorrarLista();
    for (const std::uint32_t id : registro_.PantallaTras(i)) pantalla_.AnadirLinea(registro_.Linea(id));
    pantalla_.MostrarImagen(registro_.eventos()[i].imagen);
}

std::string Sesion::Orden() const { return pantalla_.Orden(); }

void Sesion::VaciarOrden() {
    pantalla_.VaciarOrden();
    historial_.Soltar();
}

void Sesion::BorrarLista() {
    pantalla_.BorrarLista();
    nuevas_.clear();
    if (abierto_) {
        abierto_->borro = true;
        abierto_->lineas.clear();
    }
}

void Sesion::AnadirLinea(std::string_view linea) {
    pantalla_.AnadirLinea(linea);
    nuevas_.emplace_back(linea);
    if (abierto_) abierto_->lineas.push_back(registro_.Id(linea));
}

void Sesion::MostrarImagen(Imagen imagen) {
    pantalla_.MostrarImagen(imagen);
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
    pantalla_.AbrirFinal(final);
}

void Sesion::Terminar() {
    if (acabada_) return;
    // Lo que quede del último evento (la orden con FIN) va a la
    // transcripción; el registro se borra: la próxima vez, partida nueva.
    if (abierto_) Apuntar();
    acabada_ = true;
    registro_.Olvidar(*cajon_);
    pantalla_.Terminar();
}

}  // namespace zarpon::sesion
