# The program finds its assets beside its own executable. In the build tree that is an "assets"
# link next to it, pointing at the source tree's folder (made after every link of the program).
if(TARGET quorrin)
  add_custom_command(TARGET quorrin POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${CMAKE_SOURCE_DIR}/assets $<TARGET_FILE_DIR:quorrin>/assets
    VERBATIM)
endif()
