# Instalar como cualquier programa de escritorio: los dos ejecutables, la
# entrada del menú, el icono en el tema hicolor y la ficha AppStream. CPack
# hace con todo ello un paquete .deb.
include(GNUInstallDirs)

set(ZARPON_ID es.elzarpon.zarpon)
set(ZARPON_DATOS ${PROJECT_SOURCE_DIR}/datos)
set(ZARPON_IMAGENES ${PROJECT_SOURCE_DIR}/src/ventanas/imagenes)

if(TARGET zarpon)
  install(TARGETS zarpon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(PROGRAMS ${ZARPON_DATOS}/zarpon-escritorio DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${ZARPON_DATOS}/${ZARPON_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${ZARPON_DATOS}/${ZARPON_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${ZARPON_IMAGENES}/icono.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME ${ZARPON_ID}.png)
  install(FILES ${ZARPON_IMAGENES}/icono-256.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME ${ZARPON_ID}.png)
  if(EXISTS ${ZARPON_IMAGENES}/icono.svg)
    install(FILES ${ZARPON_IMAGENES}/icono.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ZARPON_ID}.svg)
  endif()
endif()

set(CPACK_PACKAGE_NAME zarpon)
set(CPACK_PACKAGE_VENDOR "El equipo de El Zarpón")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Aventura conversacional con un superhéroe de pega")
set(CPACK_PACKAGE_CONTACT "El equipo de El Zarpón <zarpon@localhost>")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Arial se dibuja con Liberation Sans, que mide lo mismo.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
