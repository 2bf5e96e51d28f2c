# How a folder registers its programs and the code that they share.

# add_shared(<name> <source>...): code that several programs, or the tests, link.
function(add_shared name)
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(${name} PUBLIC platform)
endfunction()

# add_program(<name> <source>... [USES <shared>...]): builds bin/<name> and installs it.
# The objects are a target of their own, so that the tests can link them to the scripted display.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" USES)
    add_library(${name}_objects OBJECT ${program_UNPARSED_ARGUMENTS})
    target_link_libraries(${name}_objects PUBLIC ${program_USES} platform)

    add_executable(${name})
    target_link_libraries(${name} PRIVATE ${name}_objects)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
    install(TARGETS ${name} DESTINATION bin)
    set_property(GLOBAL APPEND PROPERTY DISKETTE_PROGRAMS ${name})
endfunction()
