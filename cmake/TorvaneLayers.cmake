# Layers the build enforces. Sources include one another as "folder/name.h" from
# the project's root, but no target sees the root itself: each folder's headers
# are reachable through an include directory of its own in the build tree that
# holds that one folder (a link to it), and a target gets that directory only
# from the folder's library, by linking it. So an include from a folder that a
# library does not link fails to compile.

# Gives `target`'s users (and, unless INTERFACE, `target` itself) the headers of
# `folder` as "folder/name.h". A folder inside another ("ui/textbox") gets a
# directory of its own that holds that folder alone, so the library of ui/textbox
# reaches "ui/textbox/name.h" but nothing else of ui/.
function(torvane_folder_headers target folder)
  string(REPLACE "/" "_" name ${folder})
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  elseif(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# A test that `library` cannot reach `header`: it builds a file that includes the
# header with the library's include paths, and passes only when the compiler
# reports the header missing (GCC: "h: No such file", Clang: "'h' file not found").
function(torvane_refused_include test library header)
  string(MAKE_C_IDENTIFIER "refused_${test}" target)
  set(source ${PROJECT_BINARY_DIR}/layer_checks/${target}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${target} PRIVATE ${library})
  string(REPLACE "." "\\." pattern ${header})
  add_test(NAME Layers.${test}
           COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${target})
  # One build at a time in the build tree.
  set_tests_properties(Layers.${test} PROPERTIES
                       PASS_REGULAR_EXPRESSION "${pattern}'?:? (No such file|file not found)"
                       RESOURCE_LOCK build_tree)
endfunction()
