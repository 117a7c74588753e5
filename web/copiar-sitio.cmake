# Copia el sitio DE en A, salvo los ficheros de SALVO (separados por comas,
# por su camino en el sitio): la base de un sitio de pruebas que cambia esos.
# cmake -DDE=sitio -DA=sitio-seudo -DSALVO=index.html,zarpon.js -P copiar-sitio.cmake
cmake_policy(VERSION 3.25)
string(REPLACE "," ";" SALVO "${SALVO}")
file(GLOB_RECURSE ficheros RELATIVE ${DE} ${DE}/*)
foreach(f IN LISTS ficheros)
  if(f IN_LIST SALVO OR f MATCHES "^capturas/")
    continue()
  endif()
  get_filename_component(carpeta ${A}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${carpeta})
  file(COPY_FILE ${DE}/${f} ${A}/${f} ONLY_IF_DIFFERENT)
endforeach()
