// Escribir un fichero entero sin que un corte lo deje a medias: primero un
// temporal nuevo en la misma carpeta, que se escribe, se pasa al disco
// (fsync) y se renombra encima del fichero; luego se pasa al disco la
// carpeta, para que el renombrado tampoco se pierda. Quien lee ve siempre el
// fichero de antes o el nuevo, entero. Lo usan la partida guardada y la
// sesión del escritorio.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace zarpon::partida {

// Sustituye `fichero` por `texto`. Si ya había fichero, el nuevo se queda
// con sus permisos; si no, tiene `permisos` menos la umask, como cualquier
// fichero nuevo. Falso si no se pudo; entonces el fichero que hubiera sigue
// como estaba y no queda ningún temporal.
bool EscribirEntero(const std::filesystem::path& fichero, std::string_view texto, mode_t permisos = 0666);

}  // namespace zarpon::partida
