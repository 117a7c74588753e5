// Las llamadas del DOM en el navegador. Cada una pasa los textos con su
// largo, sin depender de que acaben en NUL.
#include <emscripten.h>

#include <cstdlib>

#include "dom.h"

namespace {

// Un texto de JavaScript en memoria del C++: se devuelve su largo en *bytes
// y quien lo recibe lo libera.
EM_JS(char*, zarpon_js_orden, (int* bytes), {
    var texto = document.getElementById('Text1').value;
    var largo = lengthBytesUTF8(texto);
    var memoria = _malloc(largo + 1);
    if (!memoria) return 0;
    stringToUTF8(texto, memoria, largo + 1);
    HEAP32[bytes >> 2] = largo;
    return memoria;
});

EM_JS(void, zarpon_js_poner_orden, (const char* texto, int bytes), {
    document.getElementById('Text1').value = UTF8ToString(texto, bytes);
});

EM_JS(void, zarpon_js_borrar_lista, (), {
    var lista = document.getElementById('List1');
    lista.replaceChildren();
    lista.scrollTop = 0;
});

EM_JS(void, zarpon_js_anadir_linea, (const char* texto, int bytes), {
    var linea = document.createElement('li');
    linea.textContent = UTF8ToString(texto, bytes);
    document.getElementById('List1').appendChild(linea);
});

EM_JS(void, zarpon_js_mostrar_imagen, (int visible), {
    for (var i = 1; i <= 3; i++) document.getElementById('Image' + i).hidden = i != visible;
});

// La región viva lee lo que aparece: cada anuncio es un párrafo nuevo.
EM_JS(void, zarpon_js_anunciar, (const char* texto, int bytes), {
    var parrafo = document.createElement('p');
    parrafo.textContent = UTF8ToString(texto, bytes);
    document.getElementById('Anuncio').replaceChildren(parrafo);
});

EM_JS(void, zarpon_js_texto, (const char* id, const char* texto, int bytes), {
    document.getElementById(UTF8ToString(id)).textContent = UTF8ToString(texto, bytes);
});

EM_JS(void, zarpon_js_alternativo, (const char* id, const char* texto, int bytes), {
    document.getElementById(UTF8ToString(id)).alt = UTF8ToString(texto, bytes);
});

EM_JS(void, zarpon_js_enfocar, (const char* id), {
    document.getElementById(UTF8ToString(id)).focus();
});

EM_JS(void, zarpon_js_form1_usable, (), {
    var form1 = document.getElementById('Form1');
    form1.inert = false;
    form1.removeAttribute('aria-busy');
});

EM_JS(void, zarpon_js_abrir_dialogo, (const char* id, const char* boton), {
    document.getElementById(UTF8ToString(id)).showModal();
    document.getElementById(UTF8ToString(boton)).focus();
});

EM_JS(void, zarpon_js_cerrar_dialogo, (const char* id), {
    var dialogo = document.getElementById(UTF8ToString(id));
    if (dialogo.open) dialogo.close();
});

// El juego ha acabado: fuera las ventanas, los controles de Form1
// desactivados uno a uno (la lista se sigue leyendo y seleccionando) y la
// línea de volver a jugar a la vista.
EM_JS(void, zarpon_js_acabar, (), {
    for (var id of ['Form2', 'Form3', 'Salir', 'Nueva']) {
        var dialogo = document.getElementById(id);
        if (dialogo.open) dialogo.close();
    }
    document.querySelectorAll('#Form1 button, #Form1 input').forEach(function(control) { control.disabled = true; });
    for (var id of ['AbrirPartida', 'Deshacer', 'NuevaPartida']) document.getElementById(id).disabled = true;
    var otra = document.getElementById('Otra');
    otra.hidden = false;
    otra.querySelector('a').focus();
});

EM_JS(void, zarpon_js_descargar, (const char* nombre, const char* texto, int bytes, const char* tipo), {
    var datos = new Blob([UTF8ToString(texto, bytes)], {type: UTF8ToString(tipo)});
    var enlace = document.createElement('a');
    enlace.href = URL.createObjectURL(datos);
    enlace.download = UTF8ToString(nombre);
    document.body.appendChild(enlace);
    enlace.click();
    enlace.remove();
    setTimeout(function() { URL.revokeObjectURL(enlace.href); }, 1000);
});

EM_JS(void, zarpon_js_vaciar_transcripcion, (), {
    document.getElementById('TextoTranscripcion').replaceChildren();
});

EM_JS(void, zarpon_js_anadir_transcripcion, (const char* texto, int bytes), {
    var linea = document.createElement('li');
    linea.textContent = UTF8ToString(texto, bytes);
    document.getElementById('TextoTranscripcion').appendChild(linea);
});

// El almacenamiento del navegador puede negarse a todo: sin espacio, con los
// datos de los sitios bloqueados, o sin localStorage siquiera. Entonces
// guardar da 0 y leer da nulo.
EM_JS(int, zarpon_js_guardar, (const char* clave, int bytesClave, const char* texto, int bytes), {
    try {
        localStorage.setItem(UTF8ToString(clave, bytesClave), UTF8ToString(texto, bytes));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(char*, zarpon_js_leer, (const char* clave, int bytesClave, int* bytes), {
    var texto = null;
    try {
        texto = localStorage.getItem(UTF8ToString(clave, bytesClave));
    } catch (e) {
        return 0;
    }
    if (texto === null) return 0;
    var largo = lengthBytesUTF8(texto);
    var memoria = _malloc(largo + 1);
    stringToUTF8(texto, memoria, largo + 1);
    HEAP32[bytes >> 2] = largo;
    return memoria;
});

EM_JS(void, zarpon_js_borrar, (const char* clave, int bytesClave), {
    try {
        localStorage.removeItem(UTF8ToString(clave, bytesClave));
    } catch (e) {
    }
});

// Las claves del almacén, separadas por saltos de línea.
EM_JS(char*, zarpon_js_claves, (int* bytes), {
    var claves = [];
    try {
        for (var i = 0; i < localStorage.length; i++) claves.push(localStorage.key(i));
    } catch (e) {
        return 0;
    }
    var texto = claves.join('\n');
    var largo = lengthBytesUTF8(texto);
    var memoria = _malloc(largo + 1);
    stringToUTF8(texto, memoria, largo + 1);
    HEAP32[bytes >> 2] = largo;
    return memoria;
});

EM_JS(char*, zarpon_js_carpeta, (int* bytes), {
    var camino = location.pathname;
    var carpeta = camino.substring(0, camino.lastIndexOf('/') + 1);
    var largo = lengthBytesUTF8(carpeta);
    var memoria = _malloc(largo + 1);
    stringToUTF8(carpeta, memoria, largo + 1);
    HEAP32[bytes >> 2] = largo;
    return memoria;
});

int Largo(std::string_view texto) { return static_cast<int>(texto.size()); }

// Se queda con el texto que dio JavaScript y lo libera.
std::string Tomar(char* texto, int bytes) {
    std::string copia(texto, static_cast<std::size_t>(bytes));
    std::free(texto);
    return copia;
}

}  // namespace

namespace zarpon::web::dom {

std::string Orden() {
    int bytes = 0;
    char* texto = zarpon_js_orden(&bytes);
    if (texto == nullptr) return {};
    return Tomar(texto, bytes);
}

void PonerOrden(std::string_view texto) { zarpon_js_poner_orden(texto.data(), Largo(texto)); }
void BorrarLista() { zarpon_js_borrar_lista(); }
void AnadirLinea(std::string_view linea) { zarpon_js_anadir_linea(linea.data(), Largo(linea)); }
void MostrarImagen(int numero) { zarpon_js_mostrar_imagen(numero); }
void Anunciar(std::string_view texto) { zarpon_js_anunciar(texto.data(), Largo(texto)); }
void PonerTexto(const char* id, std::string_view texto) { zarpon_js_texto(id, texto.data(), Largo(texto)); }
void PonerAlternativo(const char* id, std::string_view texto) {
    zarpon_js_alternativo(id, texto.data(), Largo(texto));
}
void Enfocar(const char* id) { zarpon_js_enfocar(id); }
void Form1Usable() { zarpon_js_form1_usable(); }
void AbrirDialogo(const char* id, const char* boton) { zarpon_js_abrir_dialogo(id, boton); }
void CerrarDialogo(const char* id) { zarpon_js_cerrar_dialogo(id); }
void Acabar() { zarpon_js_acabar(); }
void Descargar(const char* nombre, std::string_view texto, const char* tipo) {
    zarpon_js_descargar(nombre, texto.data(), Largo(texto), tipo);
}
void VaciarTranscripcion() { zarpon_js_vaciar_transcripcion(); }
void AnadirTranscripcion(std::string_view linea) { zarpon_js_anadir_transcripcion(linea.data(), Largo(linea)); }

std::string Carpeta() {
    int bytes = 0;
    char* texto = zarpon_js_carpeta(&bytes);
    return Tomar(texto, bytes);
}

std::optional<std::string> LeerClave(std::string_view clave) {
    int bytes = 0;
    char* texto = zarpon_js_leer(clave.data(), Largo(clave), &bytes);
    if (texto == nullptr) return std::nullopt;
    return Tomar(texto, bytes);
}

bool GuardarClave(std::string_view clave, std::string_view texto) {
    return zarpon_js_guardar(clave.data(), Largo(clave), texto.data(), Largo(texto)) != 0;
}

void BorrarClave(std::string_view clave) { zarpon_js_borrar(clave.data(), Largo(clave)); }

std::vector<std::string> Claves(std::string_view prefijo) {
    std::vector<std::string> claves;
    int bytes = 0;
    char* texto = zarpon_js_claves(&bytes);
    if (texto == nullptr) return claves;
    const std::string todas = Tomar(texto, bytes);
    std::size_t desde = 0;
    while (desde <= todas.size()) {
        std::size_t hasta = todas.find('\n', desde);
        if (hasta == std::string::npos) hasta = todas.size();
        const std::string_view clave = std::string_view(todas).substr(desde, hasta - desde);
        if (!clave.empty() && clave.starts_with(prefijo)) claves.emplace_back(clave);
        desde = hasta + 1;
    }
    return claves;
}

}  // namespace zarpon::web::dom
