# Compila la unidad prohibida de una prueba de tests/partes y sólo da por
# buena la prueba si la compilación falla (estado distinto de 0) y el fallo es
# el de esa unidad con esa cabecera: que falle otra cosa (la propia parte, por
# ejemplo) no cuenta.
#
# Uso: cmake -DCOMPILACION=... -DOBJETIVO=... -DUNIDAD=nombre.cpp -DCABECERA=... -P no_compila.cmake
foreach(variable COMPILACION OBJETIVO UNIDAD CABECERA)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "no_compila.cmake: falta -D${variable}=...")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${COMPILACION} --target ${OBJETIVO}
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
