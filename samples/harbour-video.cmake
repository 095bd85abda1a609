# The harbour's moving pictures, packed with its other pictures:
#
#   images/lantern.png    the dock lantern's sprite sheet, drawn by harbour/video/lantern.js
#                         and rendered like the other pictures
#   video/crossing.webm   the crossing at night, kept beside the script that makes it
#                         (harbour/video/make-crossing.sh, which needs ffmpeg)
#
# Included by samples/CMakeLists.txt before it packs; adds to harbour_pngs (what the
# packing waits for) and harbour_entries (what goes into the archive).

set(harbour_video_src ${harbour_src}/video)
set(harbour_lantern_svg ${harbour_out}/lantern.svg)
set(harbour_lantern ${harbour_out}/official/${harbour_root}/images/lantern.png)
add_custom_command(OUTPUT ${harbour_lantern}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${harbour_out}/official/${harbour_root}/images
  COMMAND ${QUILLO_NODE} ${harbour_video_src}/lantern.js ${harbour_lantern_svg}
  COMMAND ${QUILLO_RSVG} --output ${harbour_lantern} ${harbour_lantern_svg}
  DEPENDS ${harbour_video_src}/lantern.js
  COMMENT "Drawing lantern.png"
  VERBATIM)

set(harbour_crossing ${harbour_out}/official/${harbour_root}/video/crossing.webm)
add_custom_command(OUTPUT ${harbour_crossing}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${harbour_out}/official/${harbour_root}/video
  COMMAND ${CMAKE_COMMAND} -E copy ${harbour_video_src}/crossing.webm ${harbour_crossing}
  DEPENDS ${harbour_video_src}/crossing.webm
  COMMENT "Copying crossing.webm"
  VERBATIM)

list(APPEND harbour_pngs ${harbour_lantern} ${harbour_crossing})
list(APPEND harbour_entries ${harbour_root}/images/lantern.png ${harbour_root}/video/crossing.webm)
