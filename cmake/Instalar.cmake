# Instalar como cualquier juego de Debian: los programas en games/ (con el
# prefijo /usr, /usr/games), la entrada del menú, el icono en el tema hicolor,
# la ficha AppStream, las páginas de manual (en inglés en man6/ y en castellano
# en es/man6/), el registro de cambios y la ficha de derechos. CPack hace con
# todo ello un paquete .deb.
include(GNUInstallDirs)

set(ZARPON_ID es.elzarpon.zarpon)
set(ZARPON_DATOS ${PROJECT_SOURCE_DIR}/datos)
set(ZARPON_IMAGENES ${PROJECT_SOURCE_DIR}/src/ventanas/imagenes)

# GNUInstallDirs no tiene carpeta para juegos; Debian los pone en games/,
# al lado de bin/.
set(ZARPON_INSTALL_JUEGOSDIR games CACHE PATH
    "Carpeta de los programas del juego (relativa al prefijo de instalación)")
set(ZARPON_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/zarpon)

# Las páginas de manual y el registro de cambios van comprimidos, como los
# quiere Debian: gzip -9, sin nombre ni fecha dentro.
set(ZARPON_COMPRIMIDOS)
function(zarpon_comprimir origen destino)
  add_custom_command(
    OUTPUT ${destino}
    COMMAND gzip -9 -n -c ${origen} > ${destino}
    DEPENDS ${origen}
    COMMENT "Comprimiendo ${destino}"
    VERBATIM)
  set(ZARPON_COMPRIMIDOS ${ZARPON_COMPRIMIDOS} ${destino} PARENT_SCOPE)
endfunction()

# Cada página de manual, en dos lenguas, como las pone Debian: man/ tiene las
# inglesas, que van a man6/ y son las de quien no pide otra lengua (LANG=C o
# cualquiera sin página propia), y man/es/ las castellanas, que van a
# es/man6/ y son las que man enseña con un locale es_*.
set(ZARPON_PAGINAS zarpon-texto)
if(TARGET zarpon)
  list(APPEND ZARPON_PAGINAS zarpon zarpon-escritorio)
endif()
set(ZARPON_LENGUAS_DEL_MANUAL es)
foreach(pagina IN LISTS ZARPON_PAGINAS)
  zarpon_comprimir(${PROJECT_SOURCE_DIR}/man/${pagina}.6 ${PROJECT_BINARY_DIR}/man/${pagina}.6.gz)
  foreach(lengua IN LISTS ZARPON_LENGUAS_DEL_MANUAL)
    zarpon_comprimir(${PROJECT_SOURCE_DIR}/man/${lengua}/${pagina}.6
                     ${PROJECT_BINARY_DIR}/man/${lengua}/${pagina}.6.gz)
  endforeach()
endforeach()
zarpon_comprimir(${ZARPON_DATOS}/paquete/changelog ${PROJECT_BINARY_DIR}/paquete/changelog.gz)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man ${PROJECT_BINARY_DIR}/paquete)
foreach(lengua IN LISTS ZARPON_LENGUAS_DEL_MANUAL)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man/${lengua})
endforeach()
add_custom_target(comprimidos ALL DEPENDS ${ZARPON_COMPRIMIDOS})

# La entrada del menú y la ficha AppStream: las de datos/ están en castellano,
# la lengua del juego para quien no pide otra, y msgfmt les añade cada lengua
# de po/ con las claves de cada formato (Name[en]=... en la entrada,
# xml:lang="en" en la ficha), tomadas de los mismos catálogos que el juego.
# Una lengua detrás de otra: cada pasada parte de lo que dejó la anterior.
find_program(ZARPON_MSGFMT msgfmt REQUIRED)
file(GLOB ZARPON_CATALOGOS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(ZARPON_TRADUCIDOS)
function(zarpon_traducir formato nombre)
  set(anterior ${ZARPON_DATOS}/${nombre})
  set(pasadas)
  foreach(catalogo IN LISTS ZARPON_CATALOGOS)
    get_filename_component(lengua ${catalogo} NAME_WE)
    # Cada pasada con el nombre de siempre: msgfmt --xml elige sus reglas por él.
    set(salida ${PROJECT_BINARY_DIR}/datos/${lengua}/${nombre})
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/datos/${lengua})
    list(APPEND pasadas COMMAND ${ZARPON_MSGFMT} --${formato} -l ${lengua}
                                --template=${anterior} -o ${salida} ${catalogo})
    set(anterior ${salida})
  endforeach()
  set(destino ${PROJECT_BINARY_DIR}/datos/${nombre})
  add_custom_command(
    OUTPUT ${destino}
    ${pasadas}
    COMMAND ${CMAKE_COMMAND} -E copy ${anterior} ${destino}
    DEPENDS ${ZARPON_DATOS}/${nombre} ${ZARPON_CATALOGOS}
    COMMENT "Traduciendo ${nombre}"
    VERBATIM)
  set(ZARPON_TRADUCIDOS ${ZARPON_TRADUCIDOS} ${destino} PARENT_SCOPE)
endfunction()

# Cada programa, una vez.
install(TARGETS zarpon-texto RUNTIME DESTINATION ${ZARPON_INSTALL_JUEGOSDIR})
foreach(pagina IN LISTS ZARPON_PAGINAS)
  install(FILES ${PROJECT_BINARY_DIR}/man/${pagina}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  foreach(lengua IN LISTS ZARPON_LENGUAS_DEL_MANUAL)
    install(FILES ${PROJECT_BINARY_DIR}/man/${lengua}/${pagina}.6.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/${lengua}/man6)
  endforeach()
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/paquete/changelog.gz ${ZARPON_DATOS}/paquete/copyright
        DESTINATION ${ZARPON_INSTALL_DOCDIR})

if(TARGET zarpon)
  install(TARGETS zarpon RUNTIME DESTINATION ${ZARPON_INSTALL_JUEGOSDIR})
  install(PROGRAMS ${ZARPON_DATOS}/zarpon-escritorio DESTINATION ${ZARPON_INSTALL_JUEGOSDIR})

  # La entrada del menú lleva la ruta entera del lanzador, que se sabe al
  # instalar (--prefix, o /usr en el paquete): games/ no está en el PATH de
  # todas las sesiones, y ~/.local/games no está en ninguno.
  zarpon_traducir(desktop ${ZARPON_ID}.desktop)
  zarpon_traducir(xml ${ZARPON_ID}.metainfo.xml)
  add_custom_target(traducidos ALL DEPENDS ${ZARPON_TRADUCIDOS})

  set(escritorio ${PROJECT_BINARY_DIR}/instalar/${ZARPON_ID}.desktop)
  install(CODE "
    set(juegos \"${ZARPON_INSTALL_JUEGOSDIR}\")
    if(NOT IS_ABSOLUTE \"\${juegos}\")
      set(juegos \"\${CMAKE_INSTALL_PREFIX}/\${juegos}\")
    endif()
    file(READ \"${PROJECT_BINARY_DIR}/datos/${ZARPON_ID}.desktop\" entrada)
    string(REPLACE \"\nExec=zarpon-escritorio\n\" \"\nExec=\${juegos}/zarpon-escritorio\n\" cambiada \"\${entrada}\")
    if(cambiada STREQUAL entrada)
      message(FATAL_ERROR \"${ZARPON_ID}.desktop no tiene la línea Exec=zarpon-escritorio\")
    endif()
    file(WRITE \"${escritorio}\" \"\${cambiada}\")
  ")
  install(FILES ${escritorio} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  install(FILES ${PROJECT_BINARY_DIR}/datos/${ZARPON_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${ZARPON_IMAGENES}/icono.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME ${ZARPON_ID}.png)
  install(FILES ${ZARPON_IMAGENES}/icono-256.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME ${ZARPON_ID}.png)
  install(FILES ${ZARPON_IMAGENES}/icono.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ZARPON_ID}.svg)
endif()

set(CPACK_PACKAGE_NAME zarpon)
set(CPACK_PACKAGE_VENDOR "El equipo de El Zarpón")
set(CPACK_PACKAGE_CONTACT "El equipo de El Zarpón <equipo@elzarpon.es>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Aventura conversacional con un superhéroe de pega")
# La descripción larga; el resumen va delante como primera línea.
set(CPACK_PACKAGE_DESCRIPTION_FILE ${ZARPON_DATOS}/paquete/descripcion)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# La ventana: Arial se dibuja con Liberation Sans, que mide lo mismo, y Qt
# necesita sus módulos de plataforma (X11 y Wayland) para abrirla, que Debian
# sólo recomienda.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
# Con DESTDIR el prefijo al instalar es el del paquete (/usr), y la entrada
# del menú apunta a /usr/games.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
include(CPack)
