# La tabla de las lenguas (src/idioma/lenguas.txt) para la construcción:
#
#   zarpon_leer_lenguas(<variable> <fichero>...)
#     deja en <variable> las filas de esos ficheros, en orden, cada una como
#     «código|nombre|sufijo» (sin las líneas vacías ni los comentarios).
#
#   zarpon_biblioteca_de_lenguas(<biblioteca> CATALOGOS <carpeta>
#                                [GENERADOS <carpeta> DEPENDE <objetivo>...]
#                                FILAS <fila>...)
#     hace la biblioteca con LenguasDelPrograma(): esas filas, con el
#     catálogo de cada una (<código>.po de CATALOGOS o, si no está, el que
#     la construcción deja en GENERADOS, como la seudolengua) compilado por
#     msgfmt y metido dentro. La primera fila es el castellano, sin
#     catálogo. Con SIN_CATALOGOS, ninguna lleva el suyo (la página baja el
#     de la lengua en que se juega).
#
#   zarpon_campos_de_lengua(<fila> <código> <nombre> <sufijo>)
#     separa una de esas filas en sus tres campos.
#
# Así una lengua nueva es su .po y su fila: ni el código ni la página
# nombran las lenguas.

function(zarpon_leer_lenguas variable)
  set(filas)
  foreach(fichero IN LISTS ARGN)
    if(NOT CMAKE_SCRIPT_MODE_FILE)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fichero})
    endif()
    file(STRINGS ${fichero} lineas ENCODING UTF-8)
    foreach(linea IN LISTS lineas)
      if(linea STREQUAL "" OR linea MATCHES "^#")
        continue()
      endif()
      string(REPLACE "\t" ";" campos "${linea}")
      list(LENGTH campos n)
      list(GET campos 0 codigo)
      if(NOT codigo MATCHES "^[a-z]+$" OR n LESS 2 OR n GREATER 3)
        message(FATAL_ERROR "${fichero}: «${linea}» no es «código, nombre[, sufijo]» separados por tabuladores")
      endif()
      list(GET campos 1 nombre)
      set(sufijo "")
      if(n EQUAL 3)
        list(GET campos 2 sufijo)
      endif()
      list(APPEND filas "${codigo}|${nombre}|${sufijo}")
    endforeach()
  endforeach()
  set(${variable} ${filas} PARENT_SCOPE)
endfunction()

macro(zarpon_campos_de_lengua fila codigo nombre sufijo)
  string(REPLACE "|" ";" _zarpon_campos "${fila}")
  list(GET _zarpon_campos 0 ${codigo})
  list(GET _zarpon_campos 1 ${nombre})
  list(GET _zarpon_campos 2 ${sufijo})
endmacro()

function(zarpon_biblioteca_de_lenguas biblioteca)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "SIN_CATALOGOS" "CATALOGOS;GENERADOS" "FILAS;DEPENDE")
  find_program(ZARPON_MSGFMT msgfmt REQUIRED)
  set(carpeta ${CMAKE_CURRENT_BINARY_DIR}/${biblioteca})
  set(fuentes)
  set(declaraciones "")
  set(tabla "")
  set(primera TRUE)
  foreach(fila IN LISTS ARG_FILAS)
    zarpon_campos_de_lengua("${fila}" codigo nombre sufijo)
    set(mo "{}")
    if(NOT primera AND NOT ARG_SIN_CATALOGOS)
      if(EXISTS ${ARG_CATALOGOS}/${codigo}.po)
        set(po ${ARG_CATALOGOS}/${codigo}.po)
      elseif(ARG_GENERADOS)
        set(po ${ARG_GENERADOS}/${codigo}.po)
      else()
        message(FATAL_ERROR "La lengua ${codigo} no tiene catálogo: falta ${ARG_CATALOGOS}/${codigo}.po")
      endif()
      set(cpp ${carpeta}/mo_${codigo}.cpp)
      add_custom_command(
        OUTPUT ${cpp}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${carpeta}
        COMMAND ${ZARPON_MSGFMT} --check -o ${carpeta}/${codigo}.mo ${po}
        COMMAND ${CMAKE_COMMAND} -DMO=${carpeta}/${codigo}.mo -DSALIDA=${cpp} -DFUNCION=Mo_${codigo}
                -P ${PROJECT_SOURCE_DIR}/cmake/incluir-catalogo.cmake
        DEPENDS ${po} ${PROJECT_SOURCE_DIR}/cmake/incluir-catalogo.cmake ${ARG_DEPENDE}
        COMMENT "Metiendo el catálogo ${codigo}.po en ${biblioteca}")
      list(APPEND fuentes ${cpp})
      string(APPEND declaraciones "std::string_view Mo_${codigo}();\n")
      set(mo "Mo_${codigo}()")
    endif()
    set(primera FALSE)
    string(APPEND tabla "        {\"${codigo}\", \"${nombre}\", ${mo}, \"${sufijo}\"},\n")
  endforeach()
  set(cpp ${carpeta}/lenguas.cpp)
  file(CONFIGURE OUTPUT ${cpp} @ONLY CONTENT "// Hecho por cmake/lenguas.cmake a partir de la tabla de las lenguas: no se edita.
#include \"idioma/lenguas.h\"

namespace zarpon::idioma {

@declaraciones@
Lenguas LenguasDelPrograma() {
    static const Lengua kLenguas[] = {
@tabla@    };
    return kLenguas;
}

}  // namespace zarpon::idioma
")
  add_library(${biblioteca} STATIC ${cpp} ${fuentes})
  target_link_libraries(${biblioteca} PUBLIC zarpon_idioma)
endfunction()
