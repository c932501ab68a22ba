# Sourced by the Wayland session tests: readers of their screenshots (ImageMagick).
# The view's background is rgb(128,128,128): its largest patch is the
# view while the molecule lies inside it (antialiased text and scroll bars have a few such pixels
# too), and the molecule is what differs from it inside the view.
largest_gray_patch() { # its area and its box, w h x y, in an image, or nothing
    convert "$@" -fuzz 0.5% -fill black +opaque 'rgb(128,128,128)' -fill white \
        -opaque 'rgb(128,128,128)' -colorspace gray -threshold 50% \
        -define connected-components:verbose=true -connected-components 4 null: |
        awk '$NF == "gray(255)" && $4 + 0 > area { area = $4 + 0; box = $2 }
             END { if (area) { gsub(/[x+]/, " ", box); print area, box } }'
}
view_box() { # w h x y of the view in a screenshot
    largest_gray_patch "$1" | cut -d' ' -f2-
}
molecule_in() { # w h x y of the molecule inside the view box given, and its pixels
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fuzz 0.5% -fill white \
        +opaque 'rgb(128,128,128)' -fill black -opaque 'rgb(128,128,128)' \
        -format '%@ %[fx:round(mean*w*h)]\n' info: | tr 'x+' '  '
}
marks_right_of() { # the pure green or pure red of a mark, right of the view box given
    local colour total=0 n
    for colour in lime red; do
        n=$(convert "$1" -crop "+$(($4 + $2))+$5" +repage -fuzz 2% -fill black +opaque "$colour" \
            -fill white -opaque "$colour" -format '%[fx:round(mean*w*h)]' info:)
        total=$((total + n))
    done
    echo "$total"
}
