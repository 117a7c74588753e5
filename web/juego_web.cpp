#include "juego_web.h"

#include "motor/juego.h"
#include "motor/textos_comunes.h"

namespace zarpon::web {

JuegoWeb::JuegoWeb(Frontal& frontal, AlmacenNavegador& almacen)
    : frontal_(frontal),
      almacen_(almacen),
      juego_(std::make_unique<Juego>(frontal, SegundosDesdeMedianoche, kFicheroPartida)) {}

JuegoWeb::~JuegoWeb() = default;

void JuegoWeb::Arrancar() { juego_->Form_Load(); }
void JuegoWeb::Intro() { juego_->PulsarIntro(); }
void JuegoWeb::Descripcion() { juego_->Command1_Click(); }
void JuegoWeb::Salidas() { juego_->Command2_Click(); }
void JuegoWeb::Objetos() { juego_->Command3_Click(); }
void JuegoWeb::FinDelJuego() { juego_->Command4_Click(); }
void JuegoWeb::Ayuda() { juego_->Acercade_Click(); }
void JuegoWeb::Terminar() { juego_->Terminar(); }
bool JuegoWeb::terminado() const { return juego_->terminado(); }

// El motor de hoy lee y escribe él mismo un fichero: en el navegador la
// partida va al almacén, con los mismos pasos que Guardar_Click y
// Cargar_Click.
void JuegoWeb::GuardarPartida() {
    if (juego_->terminado()) return;
    const bool guardada = almacen_.Guardar(juego_->estado());
    juego_->Limpiar();
    frontal_.AnadirLinea(guardada ? comun::kPartidaGuardada : comun::kNoSePuedeGuardar);
}

void JuegoWeb::CargarPartida() {
    if (juego_->terminado()) return;
    const bool completa = almacen_.Cargar(juego_->estado());
    juego_->Limpiar();
    if (!completa) {
        frontal_.AnadirLinea(comun::kNoSePuedeCargar);
        return;
    }
    if (EsSala(juego_->estado().pantalla)) juego_->Describir();
}

void JuegoWeb::PartidaIlegible() {
    if (juego_->terminado()) return;
    juego_->Limpiar();
    frontal_.AnadirLinea(comun::kNoSePuedeCargar);
}

}  // namespace zarpon::web
