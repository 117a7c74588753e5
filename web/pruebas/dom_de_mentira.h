// Una página de mentira para probar el C++ de la página sin navegador: lo
// que pagina.cpp le hace al DOM y al localStorage se apunta aquí.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zarpon::web::pruebas {

struct DomDeMentira {
    std::string orden;                       // Text1
    std::vector<std::string> lista;          // List1
    int imagen = 2;                          // la de Image1..Image3 a la vista
    std::string anuncio;                     // la región viva
    std::map<std::string, std::string> textos;  // textContent por id
    std::set<std::string> dialogosAbiertos;
    std::vector<std::string> transcripcion;  // TextoTranscripcion
    std::vector<std::string> lenguasTranscripcion;  // el lang de cada una de sus líneas
    std::map<std::string, std::string> almacen;  // localStorage
    std::string carpeta = "/";               // la de la página en el sitio
    bool usable = false;                     // Form1 ya atiende
    bool acabada = false;                    // el juego ha acabado
    int descargas = 0;
    std::set<std::string> escondidos;        // los que se han escondido
    std::string registroPedido;              // el cerrojo que se ha pedido
    bool registroQuitado = false;            // quitándoselo a otra pestaña
    std::map<std::string, std::string> atributos;  // «id atributo» -> valor
    std::string lengua = "es";               // <html lang>
    std::string enlaceIdioma;                // «hreflang nombre» de cada enlace de la barra, separados por « | »
    bool lenguaElegida = false;              // la última la eligió el jugador
};

// La única página de mentira: cada prueba la deja como nueva con Limpiar.
DomDeMentira& Dom();
void Limpiar();

}  // namespace zarpon::web::pruebas
