# Ningún #include de src/ ni de web/ lleva «..» en la ruta: una parte sólo ve
# las cabeceras de las partes que enlaza, por sus carpetas de include, y no
# puede salir de su carpeta a buscar las de otra.
#
# Uso: cmake -DRAIZ=carpeta_del_proyecto -P sin_rutas_relativas.cmake
if(NOT DEFINED RAIZ)
  message(FATAL_ERROR "sin_rutas_relativas.cmake: falta -DRAIZ=...")
endif()

file(GLOB_RECURSE fuentes
  ${RAIZ}/src/*.cpp ${RAIZ}/src/*.h ${RAIZ}/src/*.hpp
  ${RAIZ}/web/*.cpp ${RAIZ}/web/*.h ${RAIZ}/web/*.hpp)
set(culpables "")
foreach(fuente IN LISTS fuentes)
  file(STRINGS ${fuente} lineas REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.")
  foreach(linea IN LISTS lineas)
    file(RELATIVE_PATH relativa ${RAIZ} ${fuente})
    string(STRIP "${linea}" linea)
    string(APPEND culpables "  ${relativa}: ${linea}\n")
  endforeach()
endforeach()
if(culpables)
  message(FATAL_ERROR "#include con «..», que sale de la carpeta de su parte "
                      "(usa la carpeta de include de la parte que la da):\n${culpables}")
endif()
list(LENGTH fuentes cuantas)
message(STATUS "${cuantas} ficheros de src/ y web/ sin #include con «..»")
