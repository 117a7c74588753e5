// Sala 8: el Tío Penas. Un cascarrabias corta el paso hacia el sur; tiene
// los alicates que hacen falta para abrir el garaje, y sólo los suelta con
// dinero por medio.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

// Las líneas de la narración llegan hasta 89 caracteres.
constexpr std::string_view kDescripcion[] = {
    "- EL TÍO PENAS",
    "",
    "Vas hacia el sur, pero un hombre con un cinturón lleno de herramientas te corta el paso.",
    "Dice que le llaman el Tío Penas y que no puedes seguir andando por aquí, porque esto",
    "es su territorio.",
    "",
    "TÍO PENAS: ¡Por aquí no pasa nadie, esto es mi territorio!",
    "ZARPÓN: ¡Soy El Zarpón! He venido a atrapar a un villano.",
    "TÍO PENAS: Me importa un pimiento. Por aquí no pasa nadie, así que lárgate.",
    "",
    "Ves cómo se le hincha la vena de la frente al Tío Penas, así que crees que es mejor no",
    "volver a enfadarlo ni insistir en ir por ese camino.",
    "Estás delante del Tío Penas, que parece muy enfadado.",
};

// RETRO is the only exit and returns to kDeNuevoEnLaCalle; no rule in this room goes south.
constexpr std::string_view kSalidas[] = {
    "Puedes retroceder, escribiendo RETRO.",
};

// Reply to HABLAR TIO PENAS once Alicates is kLoLleva, in place of the longer dialogue.
constexpr std::string_view kHablarConAlicates[] = {
    "Será mejor que deje en paz a este hombre.",
};
// Dialogue before the bribe. It sets nothing, so it can be repeated.
constexpr std::string_view kHablar[] = {
    "ZARPÓN: ¿No tendrás por casualidad unos alicates de esos grandes, de hierro?",
    "TÍO PENAS: Tengo, pero los uso yo y nadie más.",
    "ZARPÓN: Venga, hombre, préstamelos, Penitas de mi vida.",
    "TÍO PENAS: ¡Ni hablar, leches! ¿Y si los pierdes? Los alicates cuestan dinero.",
    "ZARPÓN: Por dinero no te preocupes, que tengo un montón.",
    "TÍO PENAS: A mí no me vas a sobornar, chaval.",
    "ZARPÓN: ¿Estás seguro?",
    "TÍO PENAS: Déjame en paz.",
};
// Repeat bribe after Alicates is kLoLleva; nothing more is set.
constexpr std::string_view kSobornarConAlicates[] = {
    "Mejor dejo tranquilo a este tío, antes de que me suelte una galleta.",
};
// Bribe dialogue. Its rule sets Alicates to kLoLleva, which the DeNuevoEnLaCalle garage rule tests
// and the Encarcelado description clears again.
constexpr std::string_view kSobornar[] = {
    "ZARPÓN: Te doy 1000 € por esos alicates de hierro que tienes.",
    "TÍO PENAS: ¡Yo no me dejo sobornar! ... ¿Has dicho 1000 €? ¡Jodeeer!",
    "ZARPÓN: Con eso tienes para vino y putas durante un mes, por lo menos.",
    "TÍO PENAS: Vale, trato hecho. Pero no le digas a nadie que has sobornado al Tío Penas.",
    "ZARPÓN: ¿Nos volveremos a ver algún día?",
    "TÍO PENAS: Seguro que sí, cuando estés más avanzado en este juego.",
    "ZARPÓN: ¿Juego? ¿Qué juego?",
    "TÍO PENAS: Nada, nada. Vete y déjame solo con mis penas.",
};
// Answer to the bare TIO PENAS pattern. It is listed after the HABLAR and bribe rules, whose
// patterns also contain those words.
constexpr std::string_view kNombrarAlTioPenas[] = {
    "El Tío Penas parece enfadado, tiene una cara de mala leche increíble.",
};

}  // namespace

// The rules come in pairs that share patterns: the Alicates-tested variant first, then the
// untested one. Talking and bribing each get a before and an after answer, keyed only on Alicates.
const DatosSala& TioPenas() {
    // Function-local static, built on the first call and returned by reference afterwards.
    static const DatosSala sala{
        .numero = kTioPenas,
        .descripcion = {{.lineas = kDescripcion}},
        .salidas = {{.lineas = kSalidas}},
        .reglas = {
            {.nombre = "hablar tras el soborno",  .patrones = {"HABLAR TIO PENAS"}, .pruebas = {{&Estado::Alicates, kLoLleva}},
             .efecto = Responder(kHablarConAlicates)},
            {.nombre = "hablar con el tío Penas", .patrones = {"HABLAR TIO PENAS"},
             .efecto = Responder(kHablar)},
            {.nombre = "sobornar otra vez",       .patrones = {"DAR DINERO TIO PENAS", "SOBORNAR TIO PENAS", "USAR DINERO TIO PENAS"},
             .pruebas = {{&Estado::Alicates, kLoLleva}},
             .efecto = Responder(kSobornarConAlicates)},
            // El soborno sale bien tenga o no dinero, y el héroe se lo queda.
            {.nombre = "sobornar al tío Penas",   .patrones = {"DAR DINERO TIO PENAS", "SOBORNAR TIO PENAS", "USAR DINERO TIO PENAS"},
             .efecto = Responder(kSobornar, {Poner(&Estado::Alicates, kLoLleva)})},
            {.nombre = "nombrar al tío Penas",    .patrones = {"TIO PENAS"},
             .efecto = Responder(kNombrarAlTioPenas)},
            {.nombre = "volver a la calle",       .patrones = {"RETRO"},
             .efecto = IrA(kDeNuevoEnLaCalle)},
        },
    };
    // Callers get a reference to the static, which stays valid for the rest of the program.
    return sala;
}

}  // namespace zarpon::mundo
