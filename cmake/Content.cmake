# The fonts the game draws with, copied from Debian's fonts-dejavu-core into the built and the
# installed content (content/fonts is never committed).
set(BB_FONT_FOLDER /usr/share/fonts/truetype/dejavu CACHE PATH "Where the DejaVu fonts are taken from")
set(BB_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf)

# bb_built_content(DIR): a target built_content that keeps DIR a copy of content/ plus fonts/.
function(bb_built_content dir)
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
  set(fonts)
  foreach(font IN LISTS BB_FONTS)
    if(NOT EXISTS ${BB_FONT_FOLDER}/${font})
      message(FATAL_ERROR "${BB_FONT_FOLDER}/${font} is missing: install fonts-dejavu-core (scripts/setup.sh)")
    endif()
    list(APPEND fonts ${BB_FONT_FOLDER}/${font})
  endforeach()
  # A build tree of an earlier layout linked the source content here: never copy into it.
  if(IS_SYMLINK ${dir})
    file(REMOVE ${dir})
  endif()
  add_custom_command(
    OUTPUT ${dir}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${dir}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${fonts} ${dir}/fonts/
    COMMAND ${CMAKE_COMMAND} -E touch ${dir}.stamp
    DEPENDS ${content_files} ${fonts}
    COMMENT "Copying the content and its fonts next to the programs"
    VERBATIM)
  add_custom_target(built_content DEPENDS ${dir}.stamp)
endfunction()
