# Escribe sitio/sw.js a partir de su plantilla: la lista de ficheros del sitio
# con la huella (SHA-256) de cada uno, y una versión que cambia cuando cambia
# cualquiera de ellos.
file(GLOB_RECURSE ficheros RELATIVE ${SITIO} ${SITIO}/*)
list(REMOVE_ITEM ficheros sw.js)
list(FILTER ficheros EXCLUDE REGEX "^capturas/")
list(SORT ficheros)
set(huellas "")
set(lista "")
foreach(f ${ficheros})
  file(SHA256 ${SITIO}/${f} h)
  string(APPEND huellas "${f} ${h}\n")
  string(APPEND lista "  ['${f}', '${h}'],\n")
endforeach()
string(SHA256 version "${huellas}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FICHEROS "${lista}")
configure_file(${PLANTILLA} ${SITIO}/sw.js @ONLY)
