# The windows' images, drawn from their SVG sources at build time at 100 % (the SVG's own size) and
# 200 %, as <out_dir>/images/<stem>_100.png and <stem>_200.png. Both programs show these rasters,
# so the images look the same in both and nothing is drawn from vectors while a window starts.
find_program(TFP_RSVG_CONVERT rsvg-convert)
if(NOT TFP_RSVG_CONVERT)
  message(FATAL_ERROR "The window images need rsvg-convert (Debian package librsvg2-bin)")
endif()

# Sets `generated` (in the caller) to the PNG files, in the order of the sorted SVG names, each
# 100 % before 200 %.
function(tfp_rasterise_window_images out_dir generated)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/images/*.svg)
  list(SORT sources)
  set(pngs)
  foreach(svg IN LISTS sources)
    get_filename_component(stem ${svg} NAME_WE)
    foreach(scale 1 2)
      math(EXPR percent "${scale} * 100")
      set(png ${out_dir}/images/${stem}_${percent}.png)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}/images
        COMMAND ${TFP_RSVG_CONVERT} --zoom ${scale} --format png --output ${png} ${svg}
        DEPENDS ${svg}
        COMMENT "Rasterising ${stem}.svg at ${percent} %"
        VERBATIM)
      list(APPEND pngs ${png})
    endforeach()
  endforeach()
  set(${generated} ${pngs} PARENT_SCOPE)
endfunction()

# Sets `generated` (in the caller) to the raw images (decoded, premultiplied: see
# ui/logic/raw_image.h) of the 100 % rasters among `pngs`, as <out_dir>/images/<stem>_100.raw.
# The tool that writes them, raw-image, is built for the machine that builds.
function(tfp_raw_window_images out_dir pngs generated)
  set(raws)
  foreach(png IN LISTS pngs)
    get_filename_component(name ${png} NAME_WE)
    if(NOT name MATCHES "_100$")
      continue()
    endif()
    set(raw ${out_dir}/images/${name}.raw)
    add_custom_command(OUTPUT ${raw}
      COMMAND raw-image ${png} ${raw}
      DEPENDS raw-image ${png}
      COMMENT "Decoding ${name}.png for the program's file"
      VERBATIM)
    list(APPEND raws ${raw})
  endforeach()
  set(${generated} ${raws} PARENT_SCOPE)
endfunction()
