# Compila la unidad prohibida de una prueba de tests/partes y sólo da por
# buena la prueba si la compilación falla (estado distinto de 0) y el fallo es
# el de esa unidad con esa cabecera: que falle otra cosa no cuenta.
#
# La unidad se compila sola, con la orden que la carpeta de compilación tiene
# apuntada para ella en compile_commands.json (los ajustes de su parte), sin
# pasar por make: así no se mira entera la carpeta de compilación en cada
# prueba, y varias de estas pruebas pueden ir a la vez.
#
# Uso: cmake -DCOMPILACION=... -DOBJETIVO=... -DUNIDAD=nombre.cpp -DCABECERA=... -P no_compila.cmake
foreach(variable COMPILACION OBJETIVO UNIDAD CABECERA)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "no_compila.cmake: falta -D${variable}=...")
  endif()
endforeach()

# La orden de la unidad, y la carpeta desde la que se lanza.
file(READ "${COMPILACION}/compile_commands.json" ordenes)
string(JSON cuantas LENGTH "${ordenes}")
math(EXPR ultima "${cuantas} - 1")
set(orden "")
foreach(i RANGE ${ultima})
  string(JSON fichero GET "${ordenes}" ${i} file)
  string(JSON linea GET "${ordenes}" ${i} command)
  get_filename_component(nombre "${fichero}" NAME)
  string(FIND "${linea}" "/${OBJETIVO}.dir/" en_objetivo)
  if(nombre STREQUAL UNIDAD AND NOT en_objetivo EQUAL -1)
    set(orden "${linea}")
    string(JSON carpeta GET "${ordenes}" ${i} directory)
    break()
  endif()
endforeach()
if(orden STREQUAL "")
  message(FATAL_ERROR "no_compila.cmake: ${COMPILACION}/compile_commands.json no tiene ${UNIDAD} de ${OBJETIVO}")
endif()
separate_arguments(orden UNIX_COMMAND "${orden}")

execute_process(
  COMMAND ${orden}
  WORKING_DIRECTORY "${carpeta}"
  OUTPUT_VARIABLE salida
  ERROR_VARIABLE salida
  RESULT_VARIABLE estado)

if(estado EQUAL 0)
  message(FATAL_ERROR "${OBJETIVO} compila y no debería: ${UNIDAD} incluye ${CABECERA}\n${salida}")
endif()

# La línea del compilador: «…/UNIDAD:línea:columna: fatal error: CABECERA: No such file or directory»
# con g++, o «… fatal error: 'CABECERA' file not found» con clang (Emscripten).
function(literal texto salida_)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" escapado "${texto}")
  set(${salida_} "${escapado}" PARENT_SCOPE)
endfunction()
literal("${UNIDAD}" unidad)
literal("${CABECERA}" cabecera)
set(patron "(^|[/\n])${unidad}:[0-9]+:[0-9]+: fatal error: (${cabecera}: No such file or directory|'${cabecera}' file not found)")
if(NOT salida MATCHES "${patron}")
  message(FATAL_ERROR "${OBJETIVO} no compila, pero no por ${UNIDAD} con ${CABECERA}:\n${salida}")
endif()
message(STATUS "${UNIDAD} no compila: no encuentra ${CABECERA}")
