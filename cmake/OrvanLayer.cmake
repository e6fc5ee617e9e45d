# The layers of libOrvan32U.so: each is an object library of its own, built once and linked both into
# the shared library and into the tests and benchmarks, which reach the hidden classes that way.
#
#   orvan_layer(NAME SOURCES <glob>... LINKS <target>...)
#
# makes the object library NAME of the *.cpp files the globs (relative to the project folder) match;
# it sees the project folder as its include root and links only the targets given, the layers below
# it, so that a layer can't reach one above. orvan_link_layers(TARGET) links every layer made so far
# into TARGET (object files are linked only into the targets that name their library directly).
function(orvan_layer name)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
  set(sources)
  foreach(pattern IN LISTS L_SOURCES)
    file(GLOB matched CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern})
    list(APPEND sources ${matched})
  endforeach()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE ORVAN_BUILD)
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  set_property(GLOBAL APPEND PROPERTY ORVAN_LAYERS ${name})
endfunction()

function(orvan_link_layers target)
  get_property(layers GLOBAL PROPERTY ORVAN_LAYERS)
  target_link_libraries(${target} PRIVATE ${layers})
endfunction()
