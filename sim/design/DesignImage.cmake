# orvo_add_design_image(<target> DESCRIPTION <file.txt> [OUTPUT_NAME <name>] [SYMBOL <symbol>]
#                       [GDX_FILE <path>])
#
# Turns the design description of an applet into its design image at build time and embeds the
# image into <target>:
#   <binary dir>/<name>.bin   the image (never committed)
#   <binary dir>/<name>.cpp   embeds the .bin through the assembler (.incbin); added to <target>
#   <binary dir>/<name>.h     declares orvo::generated::<symbol>Data and <symbol>Size;
#                             the binary dir is added to <target>'s include path
# OUTPUT_NAME defaults to <target>_design, SYMBOL to designImage. GDX_FILE also copies the image
# to that path (e.g. ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/<Applet>.gdx, where the runtime finds a
# bare .gdx name beside itself).
function(orvo_add_design_image target)
  cmake_parse_arguments(D "" "DESCRIPTION;OUTPUT_NAME;SYMBOL;GDX_FILE" "" ${ARGN})
  if(NOT D_DESCRIPTION)
    message(FATAL_ERROR "orvo_add_design_image(${target}): DESCRIPTION is required")
  endif()
  if(NOT D_OUTPUT_NAME)
    set(D_OUTPUT_NAME ${target}_design)
  endif()
  if(NOT D_SYMBOL)
    set(D_SYMBOL designImage)
  endif()
  get_filename_component(description ${D_DESCRIPTION} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/design_images)
  set(bin ${dir}/${D_OUTPUT_NAME}.bin)
  set(cpp ${dir}/${D_OUTPUT_NAME}.cpp)
  set(hdr ${dir}/${D_OUTPUT_NAME}.h)
  set(outputs ${bin} ${cpp} ${hdr})
  set(copy_command)
  if(D_GDX_FILE)
    list(APPEND outputs ${D_GDX_FILE})
    set(copy_command COMMAND ${CMAKE_COMMAND} -E copy ${bin} ${D_GDX_FILE})
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND simimage ${description} ${bin} ${cpp} ${hdr} ${D_SYMBOL}
    ${copy_command}
    DEPENDS simimage ${description}
    COMMENT "Design image ${D_OUTPUT_NAME} from ${D_DESCRIPTION}"
    VERBATIM)
  target_sources(${target} PRIVATE ${cpp})
  # The object reads the image through .incbin: it must be rebuilt whenever the image changes.
  set_source_files_properties(${cpp} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${bin})
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
