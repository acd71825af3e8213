# eatery_sources(VAR dir...) collects the .cpp files under the given folders.
function(eatery_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Links the whole game into a program. The libraries are linked whole, because components register
# themselves for content from static initialisers that nothing else references.
function(eatery_link_game target)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,eatery_host>")
  # Sanitized programs open GL through system libraries that keep their allocations for good.
  if(EATERY_SANITIZE)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src/host/leak_suppressions.cpp)
  endif()
endfunction()
