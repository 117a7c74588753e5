# Escribe un .cpp con los bytes de un .mo, para llevarlo dentro del programa.
# cmake -DMO=en.mo -DSALIDA=mo_en.cpp -DFUNCION=MoIngles -P incluir-catalogo.cmake
file(READ "${MO}" hex HEX)
string(LENGTH "${hex}" largo)
math(EXPR bytes "${largo} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," lista "${hex}")
# Líneas de 16 bytes, para que el fichero se pueda leer si hace falta.
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n    " lista "${lista}")
file(WRITE "${SALIDA}.tmp" "// Hecho por cmake/incluir-catalogo.cmake a partir de ${MO}: no se edita.
#include <string_view>

namespace zarpon::idioma {

std::string_view ${FUNCION}() {
    static constexpr char kBytes[${bytes} + 1] = {
    ${lista}
    };
    return {kBytes, ${bytes}};
}

}  // namespace zarpon::idioma
")
file(COPY_FILE "${SALIDA}.tmp" "${SALIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SALIDA}.tmp")
