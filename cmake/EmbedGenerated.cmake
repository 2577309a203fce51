# figuron_embed_generated(<name> FILES <file>... GENERATORS <target>...)
# Embeds files that build-time generators write under ${CMAKE_BINARY_DIR}/resources into the front
# end, as ":/resources/<path below that folder>", and makes every target that compiles them wait
# for the generators (which may live in other folders).
function(figuron_embed_generated name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FILES;GENERATORS")
  set_source_files_properties(${arg_FILES} PROPERTIES GENERATED TRUE)
  qt_add_resources(figuron_ui ${name}
    PREFIX "/resources"
    BASE ${CMAKE_BINARY_DIR}/resources
    FILES ${arg_FILES}
    OUTPUT_TARGETS resource_targets)
  foreach(target figuron_ui ${resource_targets})
    add_dependencies(${target} ${arg_GENERATORS})
  endforeach()
endfunction()
