# The sample's sound: the harbour theme, the ferry bell and the stranger's line in
# both languages, made by harbour/audio/make-audio.py and committed beside it (so
# a build needs no synthesiser). Included by CMakeLists.txt before the packing
# step, which takes harbour_pngs as what it waits for and harbour_entries as what
# it packs.

set(audio_src ${harbour_src}/audio)
set(audio_out ${harbour_out}/official/${harbour_root}/audio)

foreach(file music/harbour-theme.ogg sound/last-bell.wav voice/stranger-en.opus voice/stranger-zh.opus)
  get_filename_component(folder ${file} DIRECTORY)
  add_custom_command(OUTPUT ${audio_out}/${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${audio_out}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${audio_src}/${file} ${audio_out}/${file}
    DEPENDS ${audio_src}/${file}
    VERBATIM)
  list(APPEND harbour_pngs ${audio_out}/${file})
  list(APPEND harbour_entries ${harbour_root}/audio/${file})
endforeach()
