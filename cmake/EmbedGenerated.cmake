# figuron_embed_files(<name> PREFIX <prefix> BASE <folder> FILES <file>... [UNCOMPRESSED])
# Embeds files made by a rule of the calling folder into the platform library, whose Resources.h
# reads them, as "<prefix>/<path below BASE>". UNCOMPRESSED embeds the files as they are: for
# those read at every start, which then needs no decompressor.
function(figuron_embed_files name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "UNCOMPRESSED" "PREFIX;BASE" "FILES")
  set(options)
  if(arg_UNCOMPRESSED)
    set(options OPTIONS --no-compress)
  endif()
  qt_add_resources(figuron_platform ${name}
    PREFIX "${arg_PREFIX}"
    BASE ${arg_BASE}
    FILES ${arg_FILES}
    ${options})
  # Called from another folder than the library's, Qt makes the resource for two targets of this
  # folder: a custom target that the library waits for, and an object library that compiles it.
  # Parallel Make would run the rules for both at once; the object library waits instead.
  get_target_property(count figuron_platform _qt_generated_resource_target_count)
  if(TARGET figuron_platform_${name} AND TARGET figuron_platform_resources_${count})
    add_dependencies(figuron_platform_resources_${count} figuron_platform_${name})
  endif()
endfunction()

# figuron_embed_generated(<name> COMMAND <generator target> [<argument>...] OUTPUTS <file>...
#                         [DEPENDS <file>...] [COMMENT <text>] [UNCOMPRESSED])
# Runs a build-time generator and embeds the files it writes under ${CMAKE_BINARY_DIR}/resources
# into the platform library as ":/resources/<path below that folder>" (UNCOMPRESSED as in
# figuron_embed_files). The command is declared in the folder that embeds its outputs, so Make as
# well as Ninja knows the rule for every file; it runs again when the generator is rebuilt or one
# of the DEPENDS files (its tables) changes.
function(figuron_embed_generated name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "UNCOMPRESSED" "COMMENT" "COMMAND;OUTPUTS;DEPENDS")
  set(options)
  if(arg_UNCOMPRESSED)
    set(options UNCOMPRESSED)
  endif()
  list(GET arg_COMMAND 0 generator)
  add_custom_command(
    OUTPUT ${arg_OUTPUTS}
    COMMAND ${arg_COMMAND}
    DEPENDS ${generator} ${arg_DEPENDS}
    COMMENT "${arg_COMMENT}"
    VERBATIM)
  figuron_embed_files(${name} PREFIX "/resources" BASE ${CMAKE_BINARY_DIR}/resources
    FILES ${arg_OUTPUTS} ${options})
endfunction()
