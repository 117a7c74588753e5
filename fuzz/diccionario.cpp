// Escribe un diccionario de libFuzzer con las palabras que el juego entiende:
// las de sus patrones (con el espacio que las termina), las de la tabla de
// sinónimos en minúscula, las letras con acento, las líneas que pulsan botones
// en el terminal y unas cuantas partidas guardadas. Con él, el fuzzer llega
// antes a las reglas de cada sala.

#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/comun/referencia.h"

namespace {

std::string Entrada(std::string_view texto) {
    std::string salida = "\"";
    for (const char ch : texto) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            salida += ch;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            salida += hex;
        }
    }
    return salida + "\"";
}

}  // namespace

int main() {
    std::set<std::string> entradas;
    for (const auto& patron : zarpon::referencia::PatronesDelJuego()) {
        entradas.insert(patron);
        for (const auto& palabra : zarpon::referencia::Palabras(patron)) entradas.insert(palabra);
    }
    for (const char* palabra : {"mover", "remover", "ver", "observar", "guardia", "picoleto", "conversar",
                                "charlar", "charrar", "á", "é", "í", "ó", "ú", "ñ", "ü", "Á", ",", "."})
        entradas.insert(palabra);
    for (const char* boton : {":objetos\n", ":descripcion\n", ":salidas\n", ":guardar\n", ":cargar\n",
                              ":ayuda\n", ":fin\n"})
        entradas.insert(boton);
    for (const char* partida : {" 0  0  0  0  1  0  0  0  0\r\n", " 1  2  1  2  10  2  1  1  1\r\n",
                                "-32768", "32767", "32768", "-0", "+1"})
        entradas.insert(partida);
    for (const auto& entrada : entradas) std::printf("%s\n", Entrada(entrada).c_str());
    return 0;
}
