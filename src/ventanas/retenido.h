// El cajón de la sesión mientras la ventana no se ha dibujado todavía.
// Guardar la sesión al abrir el juego espera a que el disco lo confirme
// (fsync del fichero y de la carpeta), y no hace falta para enseñarla: lo
// que se escribe se queda en memoria, quien lee lo ve ya escrito, y va al
// cajón de verdad, en el mismo orden, al soltarlo (después del primer
// dibujo, o al cerrarse la ventana). Tomar, guarda y tope son los del de
// verdad, y después de soltarlo todo va directamente a él.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sesion/cajon.h"

namespace zarpon::ventanas {

class CajonRetenido final : public sesion::Cajon {
public:
    explicit CajonRetenido(std::unique_ptr<sesion::Cajon> deVerdad);
    // Suelta lo que quede.
    ~CajonRetenido() override;
    CajonRetenido(const CajonRetenido&) = delete;
    CajonRetenido& operator=(const CajonRetenido&) = delete;

    // Lo retenido va al de verdad, en orden, y desde ahora todo va
    // directamente a él. Si el de verdad no puede con un cambio, lo que
    // venía detrás no se le hace (podría nombrar lo que falta) y da falso:
    // lo que se dio por guardado no lo está, y hay que escribirlo de nuevo.
    bool Soltar();
    bool retenido() const { return retenido_; }

    bool Tomar() override { return deVerdad_->Tomar(); }
    bool guarda() const override { return deVerdad_->guarda(); }
    std::size_t tope() const override { return deVerdad_->tope(); }

    std::optional<std::string> Leer(std::string_view nombre) override;
    bool Escribir(std::string_view nombre, std::string_view texto) override;
    bool Anadir(std::string_view nombre, std::string_view texto) override;
    void Borrar(std::string_view nombre) override;
    std::vector<std::string> Nombres() override;
    bool Renombrar(std::string_view de, std::string_view a) override;

private:
    struct Cambio {
        enum class Clase { Escribir, Anadir, Borrar, Renombrar } clase;
        std::string nombre;
        // Lo escrito o añadido; al renombrar, el nombre nuevo.
        std::string texto;
        // Al añadir, cómo queda entero: si el de verdad no sabe añadir, se
        // escribe así.
        std::string entero;
    };

    std::unique_ptr<sesion::Cajon> deVerdad_;
    bool retenido_ = true;
    std::vector<Cambio> cambios_;
    // Cómo queda cada nombre tocado mientras se retiene (nada: borrado).
    std::map<std::string, std::optional<std::string>, std::less<>> tocados_;
};

}  // namespace zarpon::ventanas
