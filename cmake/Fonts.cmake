# Converts three of Debian's console fonts into the source of platform/fonts.h's tables.

set(font_dir /usr/share/consolefonts)
if(NOT EXISTS ${font_dir}/Uni2-VGA8.psf.gz)
  # Installing the package would reconfigure the user's keyboard, so it is only unpacked.
  set(unpacked ${PROJECT_SOURCE_DIR}/build/fonts)
  set(font_dir ${unpacked}${font_dir})
  if(NOT EXISTS ${font_dir}/Uni2-VGA8.psf.gz)
    file(MAKE_DIRECTORY ${unpacked})
    execute_process(
      COMMAND sh -c "apt-get -qq -o APT::Sandbox::User=$(id -un) download console-setup-linux && dpkg-deb -x console-setup-linux_*.deb ."
      WORKING_DIRECTORY ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()

add_executable(convert-font ${CMAKE_CURRENT_LIST_DIR}/convert_font.cpp)
set_target_properties(convert-font PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

# Appends to `list` the source that defines `table` from the console font `font`.
function(station_font list table font)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${table}.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND gzip -dc ${font_dir}/${font}.psf.gz | $<TARGET_FILE:convert-font> ${table} > ${source}
    DEPENDS convert-font)
  set(${list} ${${list}} ${source} PARENT_SCOPE)
endfunction()
