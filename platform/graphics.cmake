# The graphics side of the platform: video modes, adapter profiles, Hercules card, fonts, printer, PNG.
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CHAFA REQUIRED IMPORTED_TARGET chafa)

# Glyph tables generated from the Schumacher Clean fonts of xfonts-base at build time.
set(SORVAN_FONT_DIR /usr/share/fonts/X11/misc)
set(SORVAN_FONT_NOTICE /usr/share/doc/xfonts-base/copyright)
set(SORVAN_GLYPHS_DIR ${CMAKE_CURRENT_BINARY_DIR}/fonts)
add_executable(sorvan_fontgen ${CMAKE_CURRENT_SOURCE_DIR}/fonts/fontgen.cpp)
target_link_libraries(sorvan_fontgen PRIVATE ZLIB::ZLIB)
set_target_properties(sorvan_fontgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SORVAN_GLYPHS_DIR})
add_custom_command(
  OUTPUT ${SORVAN_GLYPHS_DIR}/glyphs.cpp ${SORVAN_GLYPHS_DIR}/NOTICE
  COMMAND sorvan_fontgen ${SORVAN_FONT_DIR}/clR8x8.pcf.gz ${SORVAN_FONT_DIR}/clR8x14.pcf.gz
          ${SORVAN_FONT_NOTICE} ${SORVAN_GLYPHS_DIR}/glyphs.cpp ${SORVAN_GLYPHS_DIR}/NOTICE
  DEPENDS sorvan_fontgen ${SORVAN_FONT_DIR}/clR8x8.pcf.gz ${SORVAN_FONT_DIR}/clR8x14.pcf.gz
          ${SORVAN_FONT_NOTICE}
  COMMENT "Generating the code page 437 glyph tables")

add_library(sorvan_platform_graphics STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/adapter_profile.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/framebuffer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hercules.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/png.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/printer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/presenters/terminal_picture.cpp
  ${SORVAN_GLYPHS_DIR}/glyphs.cpp)
target_include_directories(sorvan_platform_graphics
  PUBLIC ${CMAKE_SOURCE_DIR}
  PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(sorvan_platform_graphics PUBLIC PNG::PNG PRIVATE PkgConfig::CHAFA)

# The machine's graphics services and presenters use these pieces.
target_sources(sorvan_platform PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/video_graphics.cpp)
target_link_libraries(sorvan_platform PUBLIC sorvan_platform_graphics)

sorvan_unit_test(graphics_platform_test
  SOURCES ${CMAKE_SOURCE_DIR}/tests/platform/graphics_probe_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/platform/graphics_framebuffer_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/platform/graphics_hercules_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/platform/graphics_files_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/platform/graphics_picture_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/platform/graphics_machine_test.cpp
  LIBS sorvan_platform)

# The terminal presenter drawing a graphics screen, through tmux.
add_executable(gfxdemo ${CMAKE_SOURCE_DIR}/tests/platform/gfxdemo.cpp)
target_link_libraries(gfxdemo PRIVATE sorvan_platform)
sorvan_e2e_test(graphics_terminal_tmux COMMAND sh ${CMAKE_SOURCE_DIR}/tests/platform/graphics_tmux.sh)
