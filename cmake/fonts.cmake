# Fills the graphics driver directory from the system's font packages. It lies at the same place
# beside bin/ in the build tree and in an installation.

set(GRAPHICS_DIR share/diskette/graphics)
set(built_graphics_dir "${PROJECT_BINARY_DIR}/${GRAPHICS_DIR}")
file(MAKE_DIRECTORY "${built_graphics_dir}")

# add_graphics_file(<name> <setting> <path below share/>): the setting may name another source.
function(add_graphics_file name setting path)
    find_file(${setting} ${path} PATHS /usr/share /usr/local/share REQUIRED)
    # With --force, gzip passes on a file that is not compressed.
    add_custom_command(
        OUTPUT "${built_graphics_dir}/${name}"
        COMMAND gzip --decompress --force --stdout "${${setting}}" > ${name}
        WORKING_DIRECTORY "${built_graphics_dir}"
        DEPENDS "${${setting}}"
        VERBATIM)
    target_sources(fonts PRIVATE "${built_graphics_dir}/${name}")
    install(FILES "${built_graphics_dir}/${name}" DESTINATION ${GRAPHICS_DIR})
endfunction()

add_custom_target(fonts ALL)
add_graphics_file(triplex.jhf TRIPLEX_FONT hershey-fonts/rowmant.jhf)
add_graphics_file(sans-serif.jhf SANS_SERIF_FONT hershey-fonts/futuram.jhf)
add_graphics_file(default.psf DEFAULT_FONT consolefonts/spleen-8x16.psfu.gz)
add_graphics_file(stroked-fonts-copyright.txt STROKED_FONTS_NOTICE doc/hershey-fonts-data/copyright)
add_graphics_file(default-font-copyright.txt DEFAULT_FONT_NOTICE doc/fonts-spleen/copyright)
