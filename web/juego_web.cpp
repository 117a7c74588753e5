/*
 * Forwards each page event to an ElZarpon game it owns, built from the given frontal and storage;
 * every method is a one-line call to the matching game handler.
 */
#include "juego_web.h"

#include "juego/el_zarpon.h"

namespace zarpon::web {

JuegoWeb::JuegoWeb(Frontal& frontal, AlmacenNavegador& almacen)
    : juego_(std::make_unique<ElZarpon>(frontal, almacen)) {}

// Defaulted here, where ElZarpon is a complete type, so the unique_ptr can destroy it; the header
// only forward-declares the class.
JuegoWeb::~JuegoWeb() = default;

void JuegoWeb::Arrancar() { juego_->Form_Load(); }
void JuegoWeb::Intro() { juego_->PulsarIntro(); }
void JuegoWeb::Descripcion() { juego_->Command1_Click(); }
void JuegoWeb::Salidas() { juego_->Command2_Click(); }
void JuegoWeb::Objetos() { juego_->Command3_Click(); }
void JuegoWeb::FinDelJuego() { juego_->Command4_Click(); }
void JuegoWeb::GuardarPartida() { juego_->Guardar_Click(); }
void JuegoWeb::CargarPartida() { juego_->Cargar_Click(); }
void JuegoWeb::Ayuda() { juego_->Acercade_Click(); }
void JuegoWeb::Terminar() { juego_->Terminar(); }
bool JuegoWeb::terminado() const { return juego_->terminado(); }

}  // namespace zarpon::web
