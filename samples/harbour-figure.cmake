# The gull that glides over the dock: its parts drawn as one SVG sheet (the atlas
# page), with the atlas text and the skeleton written by hand beside it. Included
# by CMakeLists.txt before the packing step, which takes harbour_pngs as what it
# waits for and harbour_entries as what it packs.

set(figure_src ${harbour_src}/figure)
set(figure_out ${harbour_out}/official/${harbour_root}/figure)

add_custom_command(OUTPUT ${figure_out}/gull.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${figure_out}
  COMMAND ${QUILLO_RSVG} --output ${figure_out}/gull.png ${figure_src}/gull.svg
  DEPENDS ${figure_src}/gull.svg
  COMMENT "Drawing the gull's atlas page"
  VERBATIM)
list(APPEND harbour_pngs ${figure_out}/gull.png)
list(APPEND harbour_entries ${harbour_root}/figure/gull.png)

foreach(file gull.json gull.atlas.txt)
  add_custom_command(OUTPUT ${figure_out}/${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${figure_out}
    COMMAND ${CMAKE_COMMAND} -E copy ${figure_src}/${file} ${figure_out}/${file}
    DEPENDS ${figure_src}/${file}
    VERBATIM)
  list(APPEND harbour_pngs ${figure_out}/${file})
  list(APPEND harbour_entries ${harbour_root}/figure/${file})
endforeach()
