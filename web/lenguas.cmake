# Las lenguas de la página, de la tabla de las lenguas (src/idioma/lenguas.txt,
# leída por cmake/lenguas.cmake): lo único que la página sabe de ellas.
#
#   zarpon_pagina_en_lenguas(<carpeta> FILAS <fila>...)
#     escribe en <carpeta> index.html y arranque.js de web/estatico con sus
#     marcas cambiadas: ZARPON_LENGUAS por el objeto con el código de cada
#     lengua y el sufijo de sus dibujos ({"es": "", "en": "-en"}),
#     ZARPON_NOMBRES_DE_LENGUAS por el de cada código con su nombre en ella
#     misma ({"es": "Español", "en": "English"}: index.html pone con ellos
#     los enlaces de la barra en otra lengua), y ZARPON_ENLACES_DE_LENGUAS
#     por los enlaces de la barra a las que no son la primera (el juego los
#     pone después según la lengua en que se juega).
function(zarpon_pagina_en_lenguas carpeta)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FILAS")
  set(objeto "")
  set(nombres "")
  set(enlaces "")
  set(primera TRUE)
  foreach(fila IN LISTS ARG_FILAS)
    zarpon_campos_de_lengua("${fila}" codigo nombre sufijo)
    if(NOT objeto STREQUAL "")
      string(APPEND objeto ",")
      string(APPEND nombres ",")
    endif()
    string(APPEND objeto "\"${codigo}\":\"${sufijo}\"")
    string(APPEND nombres "\"${codigo}\":\"${nombre}\"")
    if(NOT primera)
      if(enlaces STREQUAL "")
        set(id "Idioma")
      else()
        string(APPEND enlaces " · ")
        set(id "Idioma-${codigo}")
      endif()
      string(APPEND enlaces "<a id=\"${id}\" href=\"?idioma=${codigo}\" hreflang=\"${codigo}\" lang=\"${codigo}\">${nombre}</a>")
    endif()
    set(primera FALSE)
  endforeach()
  foreach(f index.html arranque.js)
    set(origen ${PROJECT_SOURCE_DIR}/web/estatico/${f})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${origen})
    file(READ ${origen} texto)
    string(REPLACE "ZARPON_NOMBRES_DE_LENGUAS" "{${nombres}}" texto "${texto}")
    string(REPLACE "ZARPON_LENGUAS" "{${objeto}}" texto "${texto}")
    string(REPLACE "ZARPON_ENLACES_DE_LENGUAS" "${enlaces}" texto "${texto}")
    file(WRITE ${carpeta}/${f}.tmp "${texto}")
    file(COPY_FILE ${carpeta}/${f}.tmp ${carpeta}/${f} ONLY_IF_DIFFERENT)
    file(REMOVE ${carpeta}/${f}.tmp)
  endforeach()
endfunction()
