# Una prueba de CTest por cada grupo de GoogleTest (lo que va delante del
# punto: Sala04, Tabla/OrdenesInglesas...), no por cada caso.
#
# Cada proceso de prueba cuesta lo suyo antes de llegar al primer caso
# (cargar el programa, y con los sanitizadores bastante más: unos 0,25 s de
# procesador); con novecientos casos, eso era la mitad de lo que tardaban las
# pruebas. Un grupo corre sus casos en un solo proceso, todos: si uno falla,
# la salida de la prueba dice cuál (--gtest_brief=1 sólo enseña los que
# fallan). Para correr un caso suelto, el programa con --gtest_filter.
#
# Al compilar el programa se apuntan sus grupos (--gtest_list_tests) en un
# fichero; CTest lo lee al arrancar y da de alta una prueba por línea.
#
#   zarpon_pruebas_por_grupo(OBJETIVO [PREFIJO texto] [PROPIEDADES prop valor...])

set(_zarpon_grupos_script "${CMAKE_CURRENT_LIST_FILE}")

if(CMAKE_SCRIPT_MODE_FILE)
  # Modo guion, tras compilar: PROGRAMA y SALIDA.
  execute_process(COMMAND "${PROGRAMA}" --gtest_list_tests
                  OUTPUT_VARIABLE lista RESULT_VARIABLE estado TIMEOUT 60)
  if(NOT estado EQUAL 0)
    message(FATAL_ERROR "${PROGRAMA} --gtest_list_tests acabó con ${estado}:\n${lista}")
  endif()
  string(REPLACE "\n" ";" lineas "${lista}")
  set(grupos "")
  foreach(linea IN LISTS lineas)
    # Los grupos empiezan en la primera columna y acaban en punto (detrás
    # puede venir un comentario con el tipo del parámetro); los casos van
    # sangrados debajo.
    if(linea MATCHES "^([^ #][^ ]*)\\.( |$)")
      string(APPEND grupos "${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  if(grupos STREQUAL "")
    message(FATAL_ERROR "${PROGRAMA} no tiene ninguna prueba")
  endif()
  file(WRITE "${SALIDA}.nuevo" "${grupos}")
  file(RENAME "${SALIDA}.nuevo" "${SALIDA}")
  return()
endif()

function(zarpon_pruebas_por_grupo objetivo)
  cmake_parse_arguments(P "" "PREFIJO" "PROPIEDADES" ${ARGN})
  set(grupos "${CMAKE_CURRENT_BINARY_DIR}/${objetivo}.grupos")
  set(alta "${CMAKE_CURRENT_BINARY_DIR}/${objetivo}_pruebas.cmake")
  add_custom_command(TARGET ${objetivo} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPROGRAMA=$<TARGET_FILE:${objetivo}> -DSALIDA=${grupos}
            -P ${_zarpon_grupos_script}
    BYPRODUCTS ${grupos}
    VERBATIM)

  # Lo que CTest lee: una prueba por grupo, con las propiedades dadas.
  set(propiedades "")
  if(P_PROPIEDADES)
    set(propiedades "    set_tests_properties(\"${P_PREFIJO}\${grupo}\" PROPERTIES")
    foreach(p IN LISTS P_PROPIEDADES)
      string(APPEND propiedades " [==[${p}]==]")
    endforeach()
    string(APPEND propiedades ")\n")
  endif()
  file(GENERATE OUTPUT "${alta}" CONTENT
"if(EXISTS \"${grupos}\")
  file(STRINGS \"${grupos}\" grupos)
  foreach(grupo IN LISTS grupos)
    add_test(\"${P_PREFIJO}\${grupo}\" \"$<TARGET_FILE:${objetivo}>\" \"--gtest_filter=\${grupo}.*\" --gtest_brief=1)
    set_tests_properties(\"${P_PREFIJO}\${grupo}\" PROPERTIES WORKING_DIRECTORY \"${CMAKE_CURRENT_BINARY_DIR}\")
${propiedades}  endforeach()
else()
  add_test(${objetivo}_SIN_COMPILAR ${objetivo}_SIN_COMPILAR)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${alta}")
endfunction()
