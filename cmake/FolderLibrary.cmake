# figuron_folder_library(<name> <source>...)
# The one library of the calling folder: its sources, its headers (so that the moc finds a class
# declared in a header alone), and the project's root as the include folder, so that every
# include names its folder ("raster/Bitmap.h").
function(figuron_folder_library name)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${ARGN} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
