<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Halvora ILO About </source>
        <translation>Acerca de Halvora ILO </translation>
    </message>
    <message>
        <source>info@halvora.example</source>
        <translation>info@halvora.example</translation>
    </message>
    <message>
        <source>www.halvora.example</source>
        <translation>www.halvora.example</translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation>Abrir página web</translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translation>Turquía</translation>
    </message>
    <message>
        <source>Teknopark Cad. No: 12</source>
        <translation>Teknopark Cad. No: 12</translation>
    </message>
    <message>
        <source>34906 Pendik / Istanbul</source>
        <translation>34906 Pendik / Istanbul</translation>
    </message>
    <message>
        <source>Support: support@halvora.example</source>
        <translation>Soporte: support@halvora.example</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Lichtstrasse 7</source>
        <translation>Lichtstrasse 7</translation>
    </message>
    <message>
        <source>10115 Berlin</source>
        <translation>10115 Berlin</translation>
    </message>
    <message>
        <source>Support: support-de@halvora.example</source>
        <translation>Soporte: support-de@halvora.example</translation>
    </message>
    <message>
        <source>Halvora Lighting Systems</source>
        <translation>Halvora Lighting Systems</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>AddDeviceWindow</name>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Enter device name...</source>
        <translation>Nombre del dispositivo...</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>192.168.1.234</source>
        <translation>192.168.1.234</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Universe Number</source>
        <translation>Número de universo</translation>
    </message>
    <message>
        <source>Bind Index</source>
        <translation>Índice de enlace</translation>
    </message>
    <message>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <source>I/O Type</source>
        <translation>Tipo de E/S</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Device Name is empty!</source>
        <translation>¡El nombre del dispositivo está vacío!</translation>
    </message>
    <message>
        <source>Invalid IP format!</source>
        <translation>¡Formato de IP no válido!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Añadir dispositivo</translation>
    </message>
</context>
<context>
    <name>AnimationImportDialog</name>
    <message>
        <source>Import Animations</source>
        <translation>Importar animaciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation>Importar selección</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>Todas las fuentes</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>Cinética</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importados</translation>
    </message>
</context>
<context>
    <name>AnimationSettings</name>
    <message>
        <source>Surface Tension:</source>
        <translation>Tensión superficial:</translation>
    </message>
    <message>
        <source>Detail Level:</source>
        <translation>Nivel de detalle:</translation>
    </message>
    <message>
        <source>Refraction:</source>
        <translation>Refracción:</translation>
    </message>
    <message>
        <source>Bar Count:</source>
        <translation>Número de barras:</translation>
    </message>
    <message>
        <source>Bar Gap:</source>
        <translation>Separación de barras:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilidad:</translation>
    </message>
    <message>
        <source>Dynamic Colors</source>
        <translation>Colores dinámicos</translation>
    </message>
    <message>
        <source>Base Radius:</source>
        <translation>Radio base:</translation>
    </message>
    <message>
        <source>Hue Speed:</source>
        <translation>Velocidad de tono:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Ancho de línea:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitud:</translation>
    </message>
    <message>
        <source>Fill Area</source>
        <translation>Rellenar área</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Random Colors</source>
        <translation>Colores aleatorios</translation>
    </message>
    <message>
        <source>Particle Size:</source>
        <translation>Tamaño de partícula:</translation>
    </message>
    <message>
        <source>Smooth Factor:</source>
        <translation>Factor de suavizado:</translation>
    </message>
    <message>
        <source>Fiber Count:</source>
        <translation>Número de fibras:</translation>
    </message>
    <message>
        <source>Reaction Speed:</source>
        <translation>Velocidad de reacción:</translation>
    </message>
    <message>
        <source>Show HUD</source>
        <translation>Mostrar HUD</translation>
    </message>
    <message>
        <source>Show Gloss</source>
        <translation>Mostrar brillo</translation>
    </message>
    <message>
        <source>Grid Rows:</source>
        <translation>Filas de rejilla:</translation>
    </message>
    <message>
        <source>Grid Cols:</source>
        <translation>Columnas de rejilla:</translation>
    </message>
    <message>
        <source>Building Width Factor:</source>
        <translation>Factor de ancho de edificio:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Gap Size:</source>
        <translation>Tamaño del hueco:</translation>
    </message>
    <message>
        <source>Star Count:</source>
        <translation>Número de estrellas:</translation>
    </message>
    <message>
        <source>Spiral Arms:</source>
        <translation>Brazos de espiral:</translation>
    </message>
    <message>
        <source>Twist Factor:</source>
        <translation>Factor de torsión:</translation>
    </message>
    <message>
        <source>Gravity:</source>
        <translation>Gravedad:</translation>
    </message>
    <message>
        <source>Particle Count:</source>
        <translation>Número de partículas:</translation>
    </message>
    <message>
        <source>Vortex Tightness:</source>
        <translation>Cierre del vórtice:</translation>
    </message>
    <message>
        <source>Use Gradient</source>
        <translation>Usar degradado</translation>
    </message>
    <message>
        <source>Use Fixed Color</source>
        <translation>Color fijo</translation>
    </message>
    <message>
        <source>Max Segments:</source>
        <translation>Segmentos máx.:</translation>
    </message>
    <message>
        <source>Bar Width:</source>
        <translation>Ancho de barra:</translation>
    </message>
    <message>
        <source>Segment Height:</source>
        <translation>Altura de segmento:</translation>
    </message>
    <message>
        <source>Segment Gap:</source>
        <translation>Separación de segmentos:</translation>
    </message>
    <message>
        <source>Inner Radius:</source>
        <translation>Radio interior:</translation>
    </message>
    <message>
        <source>Rotation Speed:</source>
        <translation>Veloc. giro:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Enfoque:</translation>
    </message>
    <message>
        <source>Object Count:</source>
        <translation>Número de objetos:</translation>
    </message>
    <message>
        <source>Object Width:</source>
        <translation>Ancho del objeto:</translation>
    </message>
    <message>
        <source>Object Height:</source>
        <translation>Altura del objeto:</translation>
    </message>
    <message>
        <source>Randomize Colors</source>
        <translation>Colores al azar</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Transition (s):</source>
        <translation>Transición (s):</translation>
    </message>
    <message>
        <source>Reverse Mode</source>
        <translation>Modo inverso</translation>
    </message>
    <message>
        <source>Outline Mode</source>
        <translation>Modo contorno</translation>
    </message>
    <message>
        <source>Ring Width:</source>
        <translation>Ancho de anillo:</translation>
    </message>
    <message>
        <source>Speed Factor</source>
        <translation>Factor de velocidad</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Max Split:</source>
        <translation>División máx.:</translation>
    </message>
    <message>
        <source>Glow Size:</source>
        <translation>Tamaño de brillo:</translation>
    </message>
    <message>
        <source>Spawn Interval:</source>
        <translation>Intervalo de aparición:</translation>
    </message>
    <message>
        <source>Ring Depth Freq:</source>
        <translation>Frec. prof. de anillo:</translation>
    </message>
    <message>
        <source>Twist Amount:</source>
        <translation>Cantidad de torsión:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Spiral Start:</source>
        <translation>Inicio de espiral:</translation>
    </message>
    <message>
        <source>Spiral End:</source>
        <translation>Fin de espiral:</translation>
    </message>
    <message>
        <source>Glow Radius:</source>
        <translation>Radio de brillo:</translation>
    </message>
    <message>
        <source>Glow Strength:</source>
        <translation>Intensidad de brillo:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>Wave Count:</source>
        <translation>Número de ondas:</translation>
    </message>
    <message>
        <source>Glow:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Use Glow</source>
        <translation>Usar brillo</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espaciado:</translation>
    </message>
    <message>
        <source>Dot Radius:</source>
        <translation>Radio del punto:</translation>
    </message>
    <message>
        <source>Grid Angle:</source>
        <translation>Ángulo de rejilla:</translation>
    </message>
    <message>
        <source>Stream Speed:</source>
        <translation>Velocidad del flujo:</translation>
    </message>
    <message>
        <source>Phase Duration:</source>
        <translation>Duración de fase:</translation>
    </message>
    <message>
        <source>Transition Duration:</source>
        <translation>Duración de transición:</translation>
    </message>
    <message>
        <source>Cell Size:</source>
        <translation>Tamaño de celda:</translation>
    </message>
    <message>
        <source>Border Width:</source>
        <translation>Ancho del borde:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Vibración:</translation>
    </message>
    <message>
        <source>Branches:</source>
        <translation>Ramas:</translation>
    </message>
    <message>
        <source>Spiral Tightness:</source>
        <translation>Cierre de espiral:</translation>
    </message>
    <message>
        <source>Ring Frequency:</source>
        <translation>Frec. de anillo:</translation>
    </message>
    <message>
        <source>Ripple Shift:</source>
        <translation>Desplaz. de onda:</translation>
    </message>
    <message>
        <source>Center Haze Radius:</source>
        <translation>Radio de bruma:</translation>
    </message>
    <message>
        <source>Center Haze Intensity:</source>
        <translation>Bruma central:</translation>
    </message>
    <message>
        <source>Radial Slices:</source>
        <translation>Sectores radiales:</translation>
    </message>
    <message>
        <source>Num Clouds:</source>
        <translation>Nº de nubes:</translation>
    </message>
    <message>
        <source>Cloud Speed:</source>
        <translation>Velocidad de nubes:</translation>
    </message>
    <message>
        <source>Base Cloud Size:</source>
        <translation>Tamaño base de nube:</translation>
    </message>
    <message>
        <source>Size Variation:</source>
        <translation>Variación de tamaño:</translation>
    </message>
    <message>
        <source>Min Size Scale:</source>
        <translation>Escala de tamaño mín.:</translation>
    </message>
    <message>
        <source>Dyn. Hue Start:</source>
        <translation>Inicio de tono dinám.:</translation>
    </message>
    <message>
        <source>Dyn. Hue Factor:</source>
        <translation>Factor de tono dinám.:</translation>
    </message>
    <message>
        <source>Use Fixed Cloud Color</source>
        <translation>Color de nube fijo</translation>
    </message>
    <message>
        <source>Num Stars:</source>
        <translation>Nº de estrellas:</translation>
    </message>
    <message>
        <source>Star Size:</source>
        <translation>Tamaño de estrella:</translation>
    </message>
    <message>
        <source>Star Speed:</source>
        <translation>Velocidad de estrellas:</translation>
    </message>
    <message>
        <source>Num Lines:</source>
        <translation>Nº de líneas:</translation>
    </message>
    <message>
        <source>Line Speed:</source>
        <translation>Velocidad de línea:</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>Distancia focal:</translation>
    </message>
    <message>
        <source>Max Z:</source>
        <translation>Z máx.:</translation>
    </message>
    <message>
        <source>Min Z:</source>
        <translation>Z mín.:</translation>
    </message>
    <message>
        <source>Random Colors (Line)</source>
        <translation>Colores aleatorios (línea)</translation>
    </message>
    <message>
        <source>Reverse Line Direction</source>
        <translation>Invertir dirección de línea</translation>
    </message>
    <message>
        <source>Use Dynamic Star Color</source>
        <translation>Color de estrella dinámico</translation>
    </message>
    <message>
        <source>Period (Frames):</source>
        <translation>Periodo (fotogramas):</translation>
    </message>
    <message>
        <source>X Factor:</source>
        <translation>Factor X:</translation>
    </message>
    <message>
        <source>Y Factor:</source>
        <translation>Factor Y:</translation>
    </message>
    <message>
        <source>Noise Amount:</source>
        <translation>Cantidad de ruido:</translation>
    </message>
    <message>
        <source>Dyn. Hue Range:</source>
        <translation>Rango de tono dinám.:</translation>
    </message>
    <message>
        <source>Use Fixed Color Theme (Color 1/2)</source>
        <translation>Tema de color fijo (color 1/2)</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alineación:</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Gradient Type:</source>
        <translation>Tipo de degradado:</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Wavy</source>
        <translation>Ondulado</translation>
    </message>
    <message>
        <source>Wave Lower Limit:</source>
        <translation>Onda mín.:</translation>
    </message>
    <message>
        <source>Wave Upper Limit:</source>
        <translation>Onda máx.:</translation>
    </message>
    <message>
        <source>Gradient Size:</source>
        <translation>Tamaño del degradado:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Turns:</source>
        <translation>Vueltas:</translation>
    </message>
    <message>
        <source>Axis Direction:</source>
        <translation>Dirección del eje:</translation>
    </message>
    <message>
        <source>Use Rainbow</source>
        <translation>Usar arcoíris</translation>
    </message>
    <message>
        <source>Enable Snow Effect</source>
        <translation>Activar efecto nieve</translation>
    </message>
    <message>
        <source>Snow Count:</source>
        <translation>Cantidad de nieve:</translation>
    </message>
    <message>
        <source>Hex Size:</source>
        <translation>Tamaño del hexágono:</translation>
    </message>
    <message>
        <source>Gap:</source>
        <translation>Separación:</translation>
    </message>
    <message>
        <source>Active Ratio (%):</source>
        <translation>Proporción activa (%):</translation>
    </message>
    <message>
        <source>Tail Length:</source>
        <translation>Longitud de cola:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Solo izquierda</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Solo derecha</translation>
    </message>
    <message>
        <source>FOV:</source>
        <translation>FOV:</translation>
    </message>
    <message>
        <source>Viscosity:</source>
        <translation>Viscosidad:</translation>
    </message>
    <message>
        <source>Heat Level:</source>
        <translation>Nivel de calor:</translation>
    </message>
    <message>
        <source>Use Random Colors</source>
        <translation>Colores aleatorios</translation>
    </message>
    <message>
        <source>Angle Factor:</source>
        <translation>Fact. ángulo:</translation>
    </message>
    <message>
        <source>Radius Factor:</source>
        <translation>Factor de radio:</translation>
    </message>
    <message>
        <source>Time-Angle Factor:</source>
        <translation>Factor tiempo-ángulo:</translation>
    </message>
    <message>
        <source>Time-Radius Factor:</source>
        <translation>Factor tiempo-radio:</translation>
    </message>
    <message>
        <source>Use Custom Palette (Color 1/2)</source>
        <translation>Paleta propia (color 1/2)</translation>
    </message>
    <message>
        <source>Blob Count:</source>
        <translation>Número de manchas:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Capas:</translation>
    </message>
    <message>
        <source>Petals:</source>
        <translation>Pétalos:</translation>
    </message>
    <message>
        <source>Pulsation Speed:</source>
        <translation>Velocidad de pulsación:</translation>
    </message>
    <message>
        <source>Neon Line Z:</source>
        <translation>Línea neón Z:</translation>
    </message>
    <message>
        <source>Neon Line Y:</source>
        <translation>Línea neón Y:</translation>
    </message>
    <message>
        <source>Neon X-Min:</source>
        <translation>Neón X mín.:</translation>
    </message>
    <message>
        <source>Neon X-Max:</source>
        <translation>Neón X máx.:</translation>
    </message>
    <message>
        <source>Neon Pen Width:</source>
        <translation>Ancho de trazo neón:</translation>
    </message>
    <message>
        <source>New Particles/Frame:</source>
        <translation>Partículas nuevas/fotograma:</translation>
    </message>
    <message>
        <source>Particle Speed (Min-Max):</source>
        <translation>Veloc. partícula (mín.-máx.):</translation>
    </message>
    <message>
        <source>Ring Count:</source>
        <translation>Número de anillos:</translation>
    </message>
    <message>
        <source>Segment Count:</source>
        <translation>Número de segmentos:</translation>
    </message>
    <message>
        <source>FOV Base:</source>
        <translation>FOV base:</translation>
    </message>
    <message>
        <source>Node Count:</source>
        <translation>Número de nodos:</translation>
    </message>
    <message>
        <source>Connection Dist:</source>
        <translation>Dist. de conexión:</translation>
    </message>
    <message>
        <source>Pulse Enabled</source>
        <translation>Pulso activado</translation>
    </message>
    <message>
        <source>Star Number:</source>
        <translation>Nº de estrellas:</translation>
    </message>
    <message>
        <source>Lower Radius:</source>
        <translation>Radio inf.:</translation>
    </message>
    <message>
        <source>Upper Radius:</source>
        <translation>Radio sup.:</translation>
    </message>
    <message>
        <source>Lower On-Time (ms):</source>
        <translation>Encendido inf. (ms):</translation>
    </message>
    <message>
        <source>Upper On-Time (ms):</source>
        <translation>Encendido sup. (ms):</translation>
    </message>
    <message>
        <source>Rising Speed:</source>
        <translation>Veloc. subida:</translation>
    </message>
    <message>
        <source>Falling Speed:</source>
        <translation>Veloc. caída:</translation>
    </message>
    <message>
        <source>Smooth Quantity:</source>
        <translation>Suavizado:</translation>
    </message>
    <message>
        <source>Transition Speed:</source>
        <translation>Veloc. transición:</translation>
    </message>
    <message>
        <source>Saturation Boost:</source>
        <translation>Refuerzo satur.:</translation>
    </message>
    <message>
        <source>Value Boost:</source>
        <translation>Refuerzo valor:</translation>
    </message>
    <message>
        <source>Dir. Change Speed:</source>
        <translation>Cambio dir.:</translation>
    </message>
    <message>
        <source>Random State</source>
        <translation>Estado aleatorio</translation>
    </message>
    <message>
        <source>Num Polyhedrons:</source>
        <translation>Nº de poliedros:</translation>
    </message>
    <message>
        <source>Polyhedron Size:</source>
        <translation>Tamaño del poliedro:</translation>
    </message>
    <message>
        <source>Fall Speed (Min-Max):</source>
        <translation>Veloc. de caída (mín.-máx.):</translation>
    </message>
    <message>
        <source>Rotation Speed (Min-Max):</source>
        <translation>Veloc. de rotación (mín.-máx.):</translation>
    </message>
    <message>
        <source>Use Fixed Base Color</source>
        <translation>Color base fijo</translation>
    </message>
    <message>
        <source>Segment Length:</source>
        <translation>Longitud de segmento:</translation>
    </message>
    <message>
        <source>Y Step:</source>
        <translation>Paso Y:</translation>
    </message>
    <message>
        <source>Pen Width:</source>
        <translation>Trazo:</translation>
    </message>
    <message>
        <source>X Frequency:</source>
        <translation>Frecuencia X:</translation>
    </message>
    <message>
        <source>Y Frequency:</source>
        <translation>Frecuencia Y:</translation>
    </message>
    <message>
        <source>Use Fixed Wave Color</source>
        <translation>Color de onda fijo</translation>
    </message>
    <message>
        <source>Num Crystals:</source>
        <translation>Nº de cristales:</translation>
    </message>
    <message>
        <source>Pulsation Amplitude:</source>
        <translation>Amplitud de pulsación:</translation>
    </message>
    <message>
        <source>Base Radius (Min-Max):</source>
        <translation>Radio base (mín.-máx.):</translation>
    </message>
    <message>
        <source>Dyn. Hue Index Factor:</source>
        <translation>Factor índice tono din.:</translation>
    </message>
    <message>
        <source>Use Fixed Crystal Color</source>
        <translation>Color de cristal fijo</translation>
    </message>
    <message>
        <source>Max Radius:</source>
        <translation>Radio máx.:</translation>
    </message>
    <message>
        <source>Event Horizon Radius:</source>
        <translation>Radio del horizonte:</translation>
    </message>
    <message>
        <source>Num Beams:</source>
        <translation>Nº de haces:</translation>
    </message>
    <message>
        <source>Num Circles:</source>
        <translation>Nº de círculos:</translation>
    </message>
    <message>
        <source>Beam Length:</source>
        <translation>Longitud del haz:</translation>
    </message>
    <message>
        <source>Beam Thickness:</source>
        <translation>Grosor del haz:</translation>
    </message>
    <message>
        <source>Circle Thickness:</source>
        <translation>Grosor del círculo:</translation>
    </message>
    <message>
        <source>Raindrop Diameter:</source>
        <translation>Diámetro de gota:</translation>
    </message>
    <message>
        <source>Rainfall Intensity:</source>
        <translation>Intensidad de lluvia:</translation>
    </message>
    <message>
        <source>Upper Velocity:</source>
        <translation>Veloc. sup.:</translation>
    </message>
    <message>
        <source>Lower Velocity:</source>
        <translation>Veloc. inf.:</translation>
    </message>
    <message>
        <source>Column Width:</source>
        <translation>Ancho de columna:</translation>
    </message>
    <message>
        <source>Scroll Speed:</source>
        <translation>Velocidad de desplazamiento:</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Suavidad:</translation>
    </message>
    <message>
        <source>Grid Lines:</source>
        <translation>Líneas de rejilla:</translation>
    </message>
    <message>
        <source>Expansion Speed:</source>
        <translation>Velocidad de expansión:</translation>
    </message>
    <message>
        <source>Line Thickness:</source>
        <translation>Grosor de línea:</translation>
    </message>
    <message>
        <source>Step Angle:</source>
        <translation>Ángulo de paso:</translation>
    </message>
    <message>
        <source>Number of Arms:</source>
        <translation>Número de brazos:</translation>
    </message>
    <message>
        <source>Time Factor (Hue Speed):</source>
        <translation>Factor de tiempo (veloc. tono):</translation>
    </message>
    <message>
        <source>Use Fixed Spiral Color</source>
        <translation>Color de espiral fijo</translation>
    </message>
    <message>
        <source>Grid Step X (%):</source>
        <translation>Paso de rejilla X (%):</translation>
    </message>
    <message>
        <source>Grid Step Y (%):</source>
        <translation>Paso de rejilla Y (%):</translation>
    </message>
    <message>
        <source>Beam Speed:</source>
        <translation>Velocidad del haz:</translation>
    </message>
    <message>
        <source>Length (Min-Max):</source>
        <translation>Longitud (mín.-máx.):</translation>
    </message>
    <message>
        <source>Thickness (Min-Max):</source>
        <translation>Grosor (mín.-máx.):</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Spawn Sec:</source>
        <translation>Aparición (s):</translation>
    </message>
    <message>
        <source>Init Size:</source>
        <translation>Tamaño inicial:</translation>
    </message>
    <message>
        <source>Max Size (0=Auto):</source>
        <translation>Tamaño máx. (0=auto):</translation>
    </message>
    <message>
        <source>Zoom Step:</source>
        <translation>Paso de zoom:</translation>
    </message>
    <message>
        <source>Blur Radius:</source>
        <translation>Radio de desenfoque:</translation>
    </message>
    <message>
        <source>Growth Force:</source>
        <translation>Fuerza de crecimiento:</translation>
    </message>
    <message>
        <source>Wave Force:</source>
        <translation>Fuerza onda:</translation>
    </message>
    <message>
        <source>Rotate Offset:</source>
        <translation>Desplaz. de giro:</translation>
    </message>
    <message>
        <source>Rotate Speed:</source>
        <translation>Velocidad de giro:</translation>
    </message>
    <message>
        <source>Pos X Offset:</source>
        <translation>Despl. X:</translation>
    </message>
    <message>
        <source>Pos Y Offset:</source>
        <translation>Despl. Y:</translation>
    </message>
    <message>
        <source>Color Mode:</source>
        <translation>Modo de color:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Tile X:</source>
        <translation>Mosaico X:</translation>
    </message>
    <message>
        <source>Tile Y:</source>
        <translation>Mosaico Y:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Paso:</translation>
    </message>
    <message>
        <source>Num Rays:</source>
        <translation>Nº de rayos:</translation>
    </message>
    <message>
        <source>White Ratio:</source>
        <translation>Proporción de blanco:</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Fuerza:</translation>
    </message>
    <message>
        <source>Force White:</source>
        <translation>Forzar blanco:</translation>
    </message>
    <message>
        <source>Force Black:</source>
        <translation>Forzar negro:</translation>
    </message>
    <message>
        <source>Force 2:</source>
        <translation>Fuerza 2:</translation>
    </message>
    <message>
        <source>Pos X:</source>
        <translation>Pos. X:</translation>
    </message>
    <message>
        <source>Pos Y:</source>
        <translation>Pos. Y:</translation>
    </message>
    <message>
        <source>Max Depth:</source>
        <translation>Profundidad máx.:</translation>
    </message>
    <message>
        <source>Use Fixed Star Color</source>
        <translation>Color de estrella fijo</translation>
    </message>
    <message>
        <source>Spawn Chance (%):</source>
        <translation>Prob. de aparición (%):</translation>
    </message>
    <message>
        <source>Lifespan (Frames):</source>
        <translation>Vida (fotogramas):</translation>
    </message>
    <message>
        <source>Use Fixed Firework Color</source>
        <translation>Color de fuegos fijo</translation>
    </message>
    <message>
        <source>Swirl Factor:</source>
        <translation>Factor de remolino:</translation>
    </message>
    <message>
        <source>U Steps:</source>
        <translation>Pasos U:</translation>
    </message>
    <message>
        <source>V Steps:</source>
        <translation>Pasos V:</translation>
    </message>
    <message>
        <source>Light Speed:</source>
        <translation>Veloc. luz:</translation>
    </message>
    <message>
        <source>Base Major Radius:</source>
        <translation>Radio mayor base:</translation>
    </message>
    <message>
        <source>Major Radius Amp.:</source>
        <translation>Amp. mayor:</translation>
    </message>
    <message>
        <source>Base Tube Radius:</source>
        <translation>Radio base del tubo:</translation>
    </message>
    <message>
        <source>Tube Radius Amp.:</source>
        <translation>Amp. tubo:</translation>
    </message>
    <message>
        <source>Angle Factor X:</source>
        <translation>Fact. áng. X:</translation>
    </message>
    <message>
        <source>Angle Factor Y:</source>
        <translation>Fact. áng. Y:</translation>
    </message>
    <message>
        <source>Angle Factor Z:</source>
        <translation>Fact. áng. Z:</translation>
    </message>
    <message>
        <source>Projection Scale:</source>
        <translation>Proyección:</translation>
    </message>
    <message>
        <source>Camera Distance:</source>
        <translation>Dist. cámara:</translation>
    </message>
    <message>
        <source>Camera Dist. Amp.:</source>
        <translation>Amp. dist. cám.:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>V-Min:</source>
        <translation>V mín.:</translation>
    </message>
    <message>
        <source>V-Max:</source>
        <translation>V máx.:</translation>
    </message>
    <message>
        <source>Twist Speed:</source>
        <translation>Velocidad de torsión:</translation>
    </message>
    <message>
        <source>Use Dynamic Hue Shift</source>
        <translation>Cambio de tono dinámico</translation>
    </message>
    <message>
        <source>Swing Width:</source>
        <translation>Amplitud de vaivén:</translation>
    </message>
    <message>
        <source>Up Only</source>
        <translation>Solo arriba</translation>
    </message>
    <message>
        <source>Down Only</source>
        <translation>Solo abajo</translation>
    </message>
    <message>
        <source>Cloud Depth (X: Min-Max)</source>
        <translation>Prof. nube (X: mín.-máx.)</translation>
    </message>
    <message>
        <source>Cloud Width (Y: Min-Max)</source>
        <translation>Ancho nube (Y: mín.-máx.)</translation>
    </message>
    <message>
        <source>Cloud Height (Z: Min-Max)</source>
        <translation>Altura nube (Z: mín.-máx.)</translation>
    </message>
    <message>
        <source>Use Dynamic Cloud Color</source>
        <translation>Color de nube dinámico</translation>
    </message>
    <message>
        <source>Num Lines (X-Axis):</source>
        <translation>Nº de líneas (eje X):</translation>
    </message>
    <message>
        <source>Num Lines (Z-Axis):</source>
        <translation>Nº de líneas (eje Z):</translation>
    </message>
    <message>
        <source>Grid Spacing:</source>
        <translation>Espaciado de rejilla:</translation>
    </message>
    <message>
        <source>Grid Speed:</source>
        <translation>Velocidad de rejilla:</translation>
    </message>
    <message>
        <source>Grid Y Position:</source>
        <translation>Posición Y de rejilla:</translation>
    </message>
    <message>
        <source>Near Clip Plane:</source>
        <translation>Plano de corte cercano:</translation>
    </message>
    <message>
        <source>Rotation Speed X:</source>
        <translation>Veloc. de rotación X:</translation>
    </message>
    <message>
        <source>Rotation Speed Y:</source>
        <translation>Veloc. de rotación Y:</translation>
    </message>
    <message>
        <source>Rotation Speed Z:</source>
        <translation>Veloc. de rotación Z:</translation>
    </message>
    <message>
        <source>Use Dynamic Cell Color</source>
        <translation>Color de celda dinámico</translation>
    </message>
    <message>
        <source>Layer Count:</source>
        <translation>Número de capas:</translation>
    </message>
    <message>
        <source>Points Per Layer:</source>
        <translation>Puntos por capa:</translation>
    </message>
    <message>
        <source>Vertical Scale:</source>
        <translation>Escala vertical:</translation>
    </message>
    <message>
        <source>Colored Mode</source>
        <translation>Modo en color</translation>
    </message>
    <message>
        <source>Real Component (cRe)</source>
        <translation>Componente real (cRe)</translation>
    </message>
    <message>
        <source>Imaginary Component (cIm)</source>
        <translation>Componente imaginaria (cIm)</translation>
    </message>
    <message>
        <source>Max Iterations:</source>
        <translation>Iteraciones máx.:</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Use Custom Color Blend</source>
        <translation>Mezcla de color propia</translation>
    </message>
    <message>
        <source>Gradient Dir:</source>
        <translation>Dir. del degradado:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Gradient Color:</source>
        <translation>Color de degradado:</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Num Patterned Lines:</source>
        <translation>Nº de líneas con patrón:</translation>
    </message>
    <message>
        <source>Dist. Btw. Lines:</source>
        <translation>Dist. entre líneas:</translation>
    </message>
    <message>
        <source>Line Size:</source>
        <translation>Tamaño de línea:</translation>
    </message>
    <message>
        <source>Edge Size:</source>
        <translation>Tamaño del borde:</translation>
    </message>
    <message>
        <source>Num Balls:</source>
        <translation>Nº de bolas:</translation>
    </message>
    <message>
        <source>Ball Size:</source>
        <translation>Tamaño de bola:</translation>
    </message>
    <message>
        <source>Up Radius:</source>
        <translation>Radio arriba:</translation>
    </message>
    <message>
        <source>Down Radius:</source>
        <translation>Radio abajo:</translation>
    </message>
    <message>
        <source>Random Size</source>
        <translation>Tamaño aleatorio</translation>
    </message>
    <message>
        <source>Num Bubbles:</source>
        <translation>Nº de burbujas:</translation>
    </message>
    <message>
        <source>Up Velocity:</source>
        <translation>Veloc. arriba:</translation>
    </message>
    <message>
        <source>Down Velocity:</source>
        <translation>Veloc. abajo:</translation>
    </message>
    <message>
        <source>Distance Factor:</source>
        <translation>Factor de distancia:</translation>
    </message>
    <message>
        <source>Intensity Factor:</source>
        <translation>Factor de intensidad:</translation>
    </message>
    <message>
        <source>Use Single Base Color</source>
        <translation>Un solo color base</translation>
    </message>
    <message>
        <source>Fixed Star Size:</source>
        <translation>Tamaño fijo de estrella:</translation>
    </message>
    <message>
        <source>Random Size (Min-Max):</source>
        <translation>Tamaño aleatorio (mín.-máx.):</translation>
    </message>
    <message>
        <source>Use Random Star Size</source>
        <translation>Tamaño de estrella aleatorio</translation>
    </message>
    <message>
        <source>Speed Factor:</source>
        <translation>Factor de velocidad:</translation>
    </message>
    <message>
        <source>Line Angle:</source>
        <translation>Ángulo de línea:</translation>
    </message>
    <message>
        <source>Arc Number:</source>
        <translation>Número de arcos:</translation>
    </message>
    <message>
        <source>Phase Offset:</source>
        <translation>Desfase:</translation>
    </message>
    <message>
        <source>Wave Depth:</source>
        <translation>Profundidad de onda:</translation>
    </message>
    <message>
        <source>Glow Passes:</source>
        <translation>Pasadas de brillo:</translation>
    </message>
    <message>
        <source>Glow Spread:</source>
        <translation>Dispersión de brillo:</translation>
    </message>
    <message>
        <source>Start Angle:</source>
        <translation>Ángulo inicial:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Densidad:</translation>
    </message>
    <message>
        <source>Turbulence:</source>
        <translation>Turbulencia:</translation>
    </message>
    <message>
        <source>Connection Distance:</source>
        <translation>Distancia de conexión:</translation>
    </message>
    <message>
        <source>Drop Density:</source>
        <translation>Densidad de gotas:</translation>
    </message>
    <message>
        <source>Trail Length:</source>
        <translation>Longitud de estela:</translation>
    </message>
    <message>
        <source>Ball size:</source>
        <translation>Tamaño de bola:</translation>
    </message>
    <message>
        <source>Wavelength:</source>
        <translation>Longitud de onda:</translation>
    </message>
    <message>
        <source>Complexity:</source>
        <translation>Complejidad:</translation>
    </message>
    <message>
        <source>Wave angle (deg):</source>
        <translation>Ángulo de onda (°):</translation>
    </message>
    <message>
        <source>Ratio A:</source>
        <translation>Relación A:</translation>
    </message>
    <message>
        <source>Ratio B:</source>
        <translation>Relación B:</translation>
    </message>
    <message>
        <source>Seed count:</source>
        <translation>Nº de semillas:</translation>
    </message>
    <message>
        <source>Node count:</source>
        <translation>Nº de nodos:</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>Simetría:</translation>
    </message>
    <message>
        <source>Pendulum count:</source>
        <translation>Nº de péndulos:</translation>
    </message>
    <message>
        <source>Particle count:</source>
        <translation>Nº de partículas:</translation>
    </message>
    <message>
        <source>Well count:</source>
        <translation>Nº de pozos:</translation>
    </message>
</context>
<context>
    <name>ArtNetAdaptorWindow</name>
    <message>
        <source>Art-Net</source>
        <translation>Art-Net</translation>
    </message>
    <message>
        <source>Halvora Node Name:</source>
        <translation>Nombre del nodo Halvora:</translation>
    </message>
    <message>
        <source>Halvora-</source>
        <translation>Halvora-</translation>
    </message>
    <message>
        <source>⟲</source>
        <translation>⟲</translation>
    </message>
    <message>
        <source>Network Adapter:</source>
        <translation>Adaptador de red:</translation>
    </message>
    <message>
        <source>Enable Art-Net</source>
        <translation>Activar Art-Net</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation>Modo de canales dinámico</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation>Modo de 512 canales</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation>Modo de 1024 canales</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation>Modo de 2048 canales</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation>Modo de 4096 canales</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Modo de canales:</translation>
    </message>
</context>
<context>
    <name>ArtNetComponents</name>
    <message>
        <source>The recording of %1 whole shifting cycle(s) was cut short: %2. It holds %3 whole cycle(s).</source>
        <translation>La grabación de %1 ciclo(s) completo(s) de cambio se interrumpió: %2. Contiene %3 ciclo(s) completo(s).</translation>
    </message>
</context>
<context>
    <name>ArtNetController</name>
    <message>
        <source>%1 (not present)</source>
        <translation>%1 (no presente)</translation>
    </message>
    <message>
        <source>The adapter chosen for the show is not present. The output waits for it and takes it as soon as it is there.</source>
        <translation>El adaptador elegido para el espectáculo no está presente. La salida lo espera y lo toma en cuanto esté.</translation>
    </message>
</context>
<context>
    <name>ArtNetRecordWindow</name>
    <message>
        <source>Channel Mode:</source>
        <translation>Modo de canales:</translation>
    </message>
    <message>
        <source>GPS Sync Compatible Record (BALNO)</source>
        <translation>Grabación compatible con sincronía GPS (BALNO)</translation>
    </message>
    <message>
        <source>TOV6S Sync Compatible Record (Wired)</source>
        <translation>Grabación con sincronía TOV6S (por cable)</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Record Art-Net</source>
        <translation>Grabar Art-Net</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Select Record Location</source>
        <translation>Seleccionar ubicación de la grabación</translation>
    </message>
    <message>
        <source>Record Length:</source>
        <translation>Duración de la grabación:</translation>
    </message>
    <message>
        <source>Duration: 00:00:00.000</source>
        <translation>Duración: 00:00:00.000</translation>
    </message>
    <message>
        <source>Size: 0 KB</source>
        <translation>Tamaño: 0 KB</translation>
    </message>
    <message>
        <source>Frames: 0</source>
        <translation>Fotogramas: 0</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation> periodo(s)</translation>
    </message>
    <message>
        <source> frame(s)</source>
        <translation> fotograma(s)</translation>
    </message>
    <message>
        <source>Frames: manual stop</source>
        <translation>Fotogramas: parada manual</translation>
    </message>
    <message>
        <source>Frames: auto shift cycle</source>
        <translation>Fotogramas: ciclo de cambio auto</translation>
    </message>
    <message>
        <source>Loop detect  (~%1 frames)</source>
        <translation>Detección de bucle  (~%1 fotogramas)</translation>
    </message>
    <message>
        <source>Target: %1 frames  (%2)</source>
        <translation>Objetivo: %1 fotogramas  (%2)</translation>
    </message>
    <message>
        <source>Frames: %1  -  chaotic, stopped</source>
        <translation>Fotogramas: %1  -  caótica, detenida</translation>
    </message>
    <message>
        <source>Frames: %1  -  period %2/%3</source>
        <translation>Fotogramas: %1  -  periodo %2/%3</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>Fotogramas: %1</translation>
    </message>
    <message>
        <source>Frames: %1 / %2</source>
        <translation>Fotogramas: %1 / %2</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Duración: %1</translation>
    </message>
    <message>
        <source>The animation did not repeat within %1 frames, so it is treated as chaotic (non-periodic) and the recording was stopped automatically.

%2 frames were written. Audio reactive animations never repeat; use Duration or Frame Count for them.</source>
        <translation>La animación no se repitió en %1 fotogramas, por lo que se considera caótica (no periódica) y la grabación se detuvo automáticamente.

Se escribieron %2 fotogramas. Las animaciones reactivas al audio nunca se repiten; use Duración o Número de fotogramas para ellas.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Duration: records exactly seconds x FPS frames.
Period Count: records N seamless loops. Recording runs until
  the very first recorded frame is rendered again, then stops
  WITHOUT writing that repeated frame, so playback loops with
  no jump. Animations that never repeat (audio reactive,
  chaotic) stop automatically once the longest known period
  is exceeded.
  If Auto Shifting is active, records N full cycles
  (each screen plays one period, first to last).
Frame Count: records exactly N frames.</source>
        <translation>Duración: graba exactamente segundos x FPS fotogramas.
Número de periodos: graba N bucles sin cortes. La grabación sigue
  hasta que el primer fotograma grabado se vuelve a renderizar y
  entonces se detiene SIN escribir ese fotograma repetido, para que
  la reproducción haga bucle sin saltos. Las animaciones que nunca
  se repiten (reactivas al audio, caóticas) se detienen solas en
  cuanto se supera el periodo conocido más largo.
  Si Auto Shifting está activo, graba N ciclos completos
  (cada pantalla reproduce un periodo, de la primera a la última).
Número de fotogramas: graba exactamente N fotogramas.</translation>
    </message>
    <message>
        <source>Dynamic: every universe is recorded up to the highest
  channel it actually uses.
512 / 1024 / 2048 / 4096: every universe is recorded at
  exactly that length. Longer data is trimmed, shorter
  data is padded with zeros, and the length field of the
  packet is set accordingly.

This applies to the recording only; broadcasting has its
  own selector in the Art-Net window.</source>
        <translation>Dinámico: cada universo se graba hasta el canal más alto
  que realmente usa.
512 / 1024 / 2048 / 4096: cada universo se graba con
  exactamente esa longitud. Los datos más largos se recortan,
  los más cortos se rellenan con ceros, y el campo de longitud
  del paquete se ajusta en consecuencia.

Esto solo afecta a la grabación; la emisión tiene su
  propio selector en la ventana de Art-Net.</translation>
    </message>
    <message>
        <source>BALNO: the devices synchronize themselves over GPS.

The recording is split into one file per group and every
  file starts with the GPS-Sync metadata block. The target
  FPS written into that block is your current FPS setting.

TOV6S units are synchronized over the cable, not over GPS;
  for them use the TOV6S box below.</source>
        <translation>BALNO: los dispositivos se sincronizan por sí mismos mediante GPS.

La grabación se divide en un archivo por grupo y cada
  archivo empieza con el bloque de metadatos GPS-Sync. Los FPS
  de destino escritos en ese bloque son su ajuste actual de FPS.

Las unidades TOV6S se sincronizan por cable, no por GPS;
  para ellas use la casilla TOV6S de abajo.</translation>
    </message>
    <message>
        <source>TOV6S: the devices are synchronized over the cable, not
  over GPS.

The recording is split into one file per group exactly as
  in the GPS path; the record mechanism is the same.

The only difference is the target FPS written into the
  metadata: it is the FPS recommended for the heaviest
  universe of the patch, not your FPS setting, so that
  every cable-synchronized TOV6S runs at the same pace.
  Your FPS setting itself is not touched.</source>
        <translation>TOV6S: los dispositivos se sincronizan por cable, no
  por GPS.

La grabación se divide en un archivo por grupo igual
  que en la vía GPS; el mecanismo de grabación es el mismo.

La única diferencia son los FPS de destino escritos en los
  metadatos: son los FPS recomendados para el universo más
  cargado del patch, no su ajuste de FPS, para que todos
  los TOV6S sincronizados por cable vayan al mismo ritmo.
  Su ajuste de FPS no se modifica.</translation>
    </message>
    <message>
        <source>Manual (Stop Button)</source>
        <translation>Manual (botón Detener)</translation>
    </message>
    <message>
        <source>Duration (Seconds)</source>
        <translation>Duración (segundos)</translation>
    </message>
    <message>
        <source>Period Count</source>
        <translation>Número de periodos</translation>
    </message>
    <message>
        <source>Frame Count</source>
        <translation>Número de fotogramas</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation>Modo de canales dinámico</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation>Modo de 512 canales</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation>Modo de 1024 canales</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation>Modo de 2048 canales</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation>Modo de 4096 canales</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please check file name and location.</source>
        <translation>Compruebe el nombre y la ubicación del archivo.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>The frame count could not be written into the header of these record files:
%1</source>
        <translation>No se pudo escribir el número de fotogramas en la cabecera de estos archivos de grabación:
%1</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Tamaño: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for GPS-synchronized BALNO devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file. Do you approve?</source>
        <translation>Esta función adapta el paquete grabado exclusivamente a dispositivos BALNO sincronizados por GPS. No se puede reproducir en dispositivos adquiridos para otros equipos y usos. Cada grupo se separará en su propio archivo de grabación. ¿Lo aprueba?</translation>
    </message>
    <message>
        <source>No driven channel was found in the patch, so the recording will keep your current %1 FPS setting.</source>
        <translation>No se encontró ningún canal controlado en el patch, así que la grabación mantiene su ajuste actual de %1 FPS.</translation>
    </message>
    <message>
        <source>The target FPS written into the recording will be %1 (recommended for the heaviest universe of the patch), not your current %2 FPS setting. Your FPS setting is not changed.</source>
        <translation>En la grabación se escribirán %1 FPS de destino (lo recomendado para el universo más cargado del patch), no su ajuste actual de %2 FPS. Su ajuste de FPS no cambia.</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

%1

Do you approve?</source>
        <translation>Esta función adapta el paquete grabado solo para equipos TOV6S sincronizados por cable. No podrá reproducirse en equipos adquiridos para otros dispositivos y usos. Cada grupo se separará en su propio archivo de grabación.

%1

¿Lo aprueba?</translation>
    </message>
    <message>
        <source>Record File Exists</source>
        <translation>El archivo de grabación ya existe</translation>
    </message>
    <message>
        <source>A recording with this name exists already. A new recording is added to the end of it.</source>
        <translation>Ya existe una grabación con este nombre. Una grabación nueva se añade al final de ella.</translation>
    </message>
    <message>
        <source>Recordings with this name exist already. A new recording is added to the end of each of these files.</source>
        <translation>Ya existen grabaciones con este nombre. Una grabación nueva se añade al final de cada uno de estos archivos.</translation>
    </message>
    <message>
        <source>Add to the end, or cancel and choose another file name.</source>
        <translation>Añádala al final, o cancele y elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>Add to the End</source>
        <translation>Añadir al final</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No whole frame was recorded before.</source>
        <translation>No se había grabado ningún fotograma completo.</translation>
    </message>
    <message>
        <source>The one whole frame recorded before is kept.</source>
        <translation>Se conserva el único fotograma completo grabado hasta entonces.</translation>
    </message>
    <message>
        <source>The %1 whole frames recorded before are kept.</source>
        <translation>Se conservan los %1 fotogramas completos grabados hasta entonces.</translation>
    </message>
    <message>
        <source>The recording stopped early because a record file could not be written.</source>
        <translation>La grabación se detuvo antes de tiempo porque no se pudo escribir un archivo de grabación.</translation>
    </message>
    <message>
        <source>%1 packet(s), %2 bytes a frame</source>
        <translation>%1 paquete(s), %2 bytes por fotograma</translation>
    </message>
    <message>
        <source>%1 at %2 frames per second</source>
        <translation>%1 a %2 fotogramas por segundo</translation>
    </message>
    <message>
        <source>Nothing was recorded: the patch sends no channel, so there was nothing to write and no record file was made.</source>
        <translation>No se grabó nada: el patch no envía ningún canal, así que no había nada que escribir y no se creó ningún archivo de grabación.</translation>
    </message>
    <message>
        <source>The output now sends packets of the same sizes to other universes.</source>
        <translation>La salida envía ahora paquetes de los mismos tamaños a otros universos.</translation>
    </message>
    <message>
        <source>The recording began with %1; the output now sends %2.</source>
        <translation>La grabación empezó con %1; la salida envía ahora %2.</translation>
    </message>
    <message>
        <source>The recording stopped because the output changed while it ran (another patch, other universes or another channel mode); a record file holds one layout only.</source>
        <translation>La grabación se detuvo porque la salida cambió mientras se grababa (otro patch, otros universos u otro modo de canales); un archivo de grabación solo admite una disposición.</translation>
    </message>
    <message>
        <source>The file holds no recording of this kind.</source>
        <translation>El archivo no contiene ninguna grabación de este tipo.</translation>
    </message>
    <message>
        <source>The earlier take has packets of the same sizes for other universes.</source>
        <translation>La toma anterior tiene paquetes de los mismos tamaños para otros universos.</translation>
    </message>
    <message>
        <source>Earlier take: %1. This recording: %2.</source>
        <translation>Toma anterior: %1. Esta grabación: %2.</translation>
    </message>
    <message>
        <source>The recording was not added to the end of the earlier take: that take has another layout (another patch, frame rate or channel mode), so the file would play misaligned. Nothing was written; record under another file name.</source>
        <translation>La grabación no se añadió al final de la toma anterior: esa toma tiene otra disposición (otro patch, otra frecuencia de fotogramas u otro modo de canales), y el archivo se reproduciría desalineado. No se escribió nada; grabe con otro nombre de archivo.</translation>
    </message>
    <message>
        <source>The recording was stopped, but the frame being recorded did not finish within %1 seconds. The frame count leaves that frame out; the record file may still receive it.</source>
        <translation>La grabación se detuvo, pero el fotograma que se estaba grabando no terminó en %1 segundos. El recuento de fotogramas no lo incluye; puede que el archivo de grabación aún lo reciba.</translation>
    </message>
    <message>
        <source>Nothing is sent while the output is held, and a recording never skips time. Start a new recording once the output runs again.</source>
        <translation>Mientras la salida está retenida no se envía nada, y una grabación nunca se salta tiempo. Inicie una nueva grabación cuando la salida vuelva a funcionar.</translation>
    </message>
    <message>
        <source>The recording stopped because "%1" holds the output.</source>
        <translation>La grabación se detuvo porque «%1» retiene la salida.</translation>
    </message>
    <message>
        <source>animation_record</source>
        <comment>the proposed file name of a recording</comment>
        <translation>grabacion_animacion</translation>
    </message>
    <message>
        <source>In the file: %1 frames</source>
        <translation>En el archivo: %1 fotogramas</translation>
    </message>
    <message>
        <source>In the files: %1 to %2 frames</source>
        <translation>En los archivos: de %1 a %2 fotogramas</translation>
    </message>
    <message>
        <source>Nothing was recorded: no frame of the output reached the recording while it ran (the output is held while the patch editor is open), so nothing was written.</source>
        <translation>No se grabó nada: ningún fotograma de la salida llegó a la grabación mientras estaba en curso (la salida se detiene mientras el editor de patch está abierto), así que no se escribió nada.</translation>
    </message>
    <message>
        <source>Art-Net output is off: the frames are recorded into the file but not sent to the devices.</source>
        <translation>La salida Art-Net está desactivada: los fotogramas se graban en el archivo, pero no se envían a los dispositivos.</translation>
    </message>
    <message>
        <source>The recording began at %1 frames per second; the output now runs at %2.</source>
        <translation>La grabación empezó a %1 fotogramas por segundo; la salida va ahora a %2.</translation>
    </message>
    <message>
        <source>The recording stopped because the output frame rate changed while it ran; a record file holds one frame rate only, or every player would play a part of it at the wrong speed.</source>
        <translation>La grabación se detuvo porque la frecuencia de fotogramas de la salida cambió mientras grababa; un archivo de grabación tiene una sola frecuencia de fotogramas, o cualquier reproductor reproduciría una parte a una velocidad incorrecta.</translation>
    </message>
    <message>
        <source>"Period Count" needs a patch with a single group: this patch has %1 groups, and recording by periods would break the synchronisation between them. Record by duration or frame count, or use a patch with one group.</source>
        <translation>«Número de periodos» necesita un patch con un solo grupo: este patch tiene %1 grupos, y grabar por periodos rompería la sincronización entre ellos. Grabe por duración o por número de fotogramas, o use un patch con un solo grupo.</translation>
    </message>
    <message>
        <source>Recorded but not sent, the node does not answer: %1.</source>
        <translation>Grabado pero no enviado, el nodo no responde: %1.</translation>
    </message>
    <message>
        <source>The last recording holds universes that were not sent, their node did not answer: %1.</source>
        <translation>La última grabación contiene universos que no se enviaron, su nodo no respondió: %1.</translation>
    </message>
    <message>
        <source>Nothing was sent or recorded while the program could not run, and a recording never skips time. Start a new recording to go on.</source>
        <translation>Mientras el programa no pudo ejecutarse no se envió ni se grabó nada, y una grabación nunca se salta tiempo. Inicie una nueva grabación para continuar.</translation>
    </message>
    <message>
        <source>The computer was paused for %1 s (suspended, or the program was stopped or too busy to run); the take ends here.</source>
        <translation>El equipo estuvo en pausa durante %1 s (suspendido, o el programa estaba detenido o demasiado ocupado para ejecutarse); la toma termina aquí.</translation>
    </message>
    <message>
        <source>Part of this recording was not sent, the node did not answer for a while; it answers again: %1.</source>
        <translation>Parte de esta grabación no se envió, el nodo no respondió durante un tiempo; vuelve a responder: %1.</translation>
    </message>
</context>
<context>
    <name>AudioReactionWindow</name>
    <message>
        <source>AudioReactionWindow</source>
        <translation>AudioReactionWindow</translation>
    </message>
    <message>
        <source>Low Freq. Int.</source>
        <translation>Int. frec. bajas</translation>
    </message>
    <message>
        <source>Mid Freq. Int.</source>
        <translation>Int. frec. medias</translation>
    </message>
    <message>
        <source>High Freq. Int.</source>
        <translation>Int. frec. altas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>AutoShiftDialog</name>
    <message>
        <source>Auto Scene Shifting</source>
        <translation>Cambio automático de escena</translation>
    </message>
    <message>
        <source>Enable Auto Shifting</source>
        <translation>Activar cambio automático</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Temporización</translation>
    </message>
    <message>
        <source>Wait time per block:</source>
        <translation>Tiempo de espera por bloque:</translation>
    </message>
    <message>
        <source>Wait on Empty Screens</source>
        <translation>Esperar en pantallas vacías</translation>
    </message>
    <message>
        <source>Transition Effect</source>
        <translation>Efecto de transición</translation>
    </message>
    <message>
        <source>Random Transition</source>
        <translation>Transición aleatoria</translation>
    </message>
    <message>
        <source>Apply a randomly selected transition effect on every shift</source>
        <translation>Aplicar un efecto de transición elegido al azar en cada cambio</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Periodos</translation>
    </message>
    <message>
        <source>Periods: each screen plays its animation for N periods before shifting</source>
        <translation>Periodos: cada pantalla reproduce su animación durante N periodos antes de cambiar</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation> periodo(s)</translation>
    </message>
    <message>
        <source>"Periods" needs a patch with a single group: this patch has %1 groups, and waiting by periods would break the synchronisation between them. Wait in seconds, or use a patch with one group.</source>
        <translation>«Periodos» necesita un patch con un solo grupo: este patch tiene %1 grupos, y esperar por periodos rompería la sincronización entre ellos. Espere en segundos, o use un patch con un solo grupo.</translation>
    </message>
</context>
<context>
    <name>BackgroundAudioWidget</name>
    <message>
        <source>Background MP3 (optional)</source>
        <translation>MP3 de fondo (opcional)</translation>
    </message>
    <message>
        <source>No background music</source>
        <translation>Sin música de fondo</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Select background music</source>
        <translation>Seleccionar música de fondo</translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation>Audio MP3 (*.mp3)</translation>
    </message>
</context>
<context>
    <name>BlockEffects</name>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Tablero de ajedrez</translation>
    </message>
    <message>
        <source>Circle Expand</source>
        <translation>Expansión circular</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fundido cruzado</translation>
    </message>
    <message>
        <source>Diamond Wipe</source>
        <translation>Barrido en diamante</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Disolución</translation>
    </message>
    <message>
        <source>Horizontal Strips</source>
        <translation>Franjas horizontales</translation>
    </message>
    <message>
        <source>Page Curl</source>
        <translation>Pasar página</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelado</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Deslizamiento</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Remolino</translation>
    </message>
</context>
<context>
    <name>CaptureScratch</name>
    <message>
        <source>The capture could not be kept in full for saving: %1</source>
        <translation>La captura no se pudo conservar completa para guardarla: %1</translation>
    </message>
</context>
<context>
    <name>ColorTargets</name>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Ball Color</source>
        <translation>Color de bola</translation>
    </message>
    <message>
        <source>Bubble Color</source>
        <translation>Color de burbuja</translation>
    </message>
    <message>
        <source>Pulse Color</source>
        <translation>Color de pulso</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Color base</translation>
    </message>
    <message>
        <source>Dyn. Hot</source>
        <translation>Dinám. cálido</translation>
    </message>
    <message>
        <source>Dyn. Mid</source>
        <translation>Dinám. medio</translation>
    </message>
    <message>
        <source>Dyn. Cool</source>
        <translation>Dinám. frío</translation>
    </message>
    <message>
        <source>Breath Color</source>
        <translation>Color de respiración</translation>
    </message>
    <message>
        <source>Background 1</source>
        <translation>Fondo 1</translation>
    </message>
    <message>
        <source>Background 2</source>
        <translation>Fondo 2</translation>
    </message>
    <message>
        <source>Star Color (Near)</source>
        <translation>Color de estrella (cerca)</translation>
    </message>
    <message>
        <source>Star Color (Far)</source>
        <translation>Color de estrella (lejos)</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Cloud Color</source>
        <translation>Color de nube</translation>
    </message>
    <message>
        <source>Lines Color</source>
        <translation>Color de líneas</translation>
    </message>
    <message>
        <source>Theme Color 1</source>
        <translation>Color de tema 1</translation>
    </message>
    <message>
        <source>Theme Color 2</source>
        <translation>Color de tema 2</translation>
    </message>
    <message>
        <source>Blend Start</source>
        <translation>Inicio de mezcla</translation>
    </message>
    <message>
        <source>Blend End</source>
        <translation>Fin de mezcla</translation>
    </message>
    <message>
        <source>Gradient Color</source>
        <translation>Color de degradado</translation>
    </message>
    <message>
        <source>Palette Color 1</source>
        <translation>Color de paleta 1</translation>
    </message>
    <message>
        <source>Palette Color 2</source>
        <translation>Color de paleta 2</translation>
    </message>
    <message>
        <source>Neon Edge</source>
        <translation>Borde neón</translation>
    </message>
    <message>
        <source>Neon Center</source>
        <translation>Centro neón</translation>
    </message>
    <message>
        <source>Particle</source>
        <translation>Partícula</translation>
    </message>
    <message>
        <source>Star Color</source>
        <translation>Color de estrella</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Color 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Color 2</translation>
    </message>
    <message>
        <source>Color 3</source>
        <translation>Color 3</translation>
    </message>
    <message>
        <source>Color 4</source>
        <translation>Color 4</translation>
    </message>
    <message>
        <source>Wave Color</source>
        <translation>Color de onda</translation>
    </message>
    <message>
        <source>Crystal Color</source>
        <translation>Color de cristal</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Color inicial</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Color final</translation>
    </message>
    <message>
        <source>Rain Color</source>
        <translation>Color de lluvia</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Color </translation>
    </message>
    <message>
        <source>Fixed Spiral Color</source>
        <translation>Color fijo de espiral</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Left Edge</source>
        <translation>Borde izquierdo</translation>
    </message>
    <message>
        <source>Right Edge</source>
        <translation>Borde derecho</translation>
    </message>
    <message>
        <source>Line Color </source>
        <translation>Color de línea </translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Beam Color 1</source>
        <translation>Color de haz 1</translation>
    </message>
    <message>
        <source>Beam Color 2</source>
        <translation>Color de haz 2</translation>
    </message>
    <message>
        <source>Fixed Star Color</source>
        <translation>Color fijo de estrella</translation>
    </message>
    <message>
        <source>Dynamic Color (Near)</source>
        <translation>Color dinámico (cerca)</translation>
    </message>
    <message>
        <source>Dynamic Color (Far)</source>
        <translation>Color dinámico (lejos)</translation>
    </message>
    <message>
        <source>Firework Color</source>
        <translation>Color de fuegos</translation>
    </message>
    <message>
        <source>Background Color 1</source>
        <translation>Color de fondo 1</translation>
    </message>
    <message>
        <source>Background Color 2</source>
        <translation>Color de fondo 2</translation>
    </message>
    <message>
        <source>Line Color (Bright)</source>
        <translation>Color de línea (claro)</translation>
    </message>
    <message>
        <source>Line Color (Dark)</source>
        <translation>Color de línea (oscuro)</translation>
    </message>
    <message>
        <source>Cell Color (Bright)</source>
        <translation>Color de celda (claro)</translation>
    </message>
    <message>
        <source>Cell Color (Dark)</source>
        <translation>Color de celda (oscuro)</translation>
    </message>
    <message>
        <source>Cloud Center</source>
        <translation>Centro de nube</translation>
    </message>
    <message>
        <source>Cloud Edge</source>
        <translation>Borde de nube</translation>
    </message>
    <message>
        <source>Cell Color 1</source>
        <translation>Color de celda 1</translation>
    </message>
    <message>
        <source>Cell Color 2</source>
        <translation>Color de celda 2</translation>
    </message>
    <message>
        <source>Rectangle Color</source>
        <translation>Color del rectángulo</translation>
    </message>
    <message>
        <source>Circle Color</source>
        <translation>Color del círculo</translation>
    </message>
    <message>
        <source>Left Color</source>
        <translation>Color izquierdo</translation>
    </message>
    <message>
        <source>Right Color</source>
        <translation>Color derecho</translation>
    </message>
    <message>
        <source>Pie Color 1</source>
        <translation>Color de sector 1</translation>
    </message>
    <message>
        <source>Pie Color 2</source>
        <translation>Color de sector 2</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Initial BG</source>
        <translation>Fondo inicial</translation>
    </message>
    <message>
        <source>Palette Color </source>
        <translation>Color de paleta </translation>
    </message>
    <message>
        <source>Square Color</source>
        <translation>Color del cuadrado</translation>
    </message>
    <message>
        <source>Swing Color</source>
        <translation>Color de vaivén</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Color del objeto</translation>
    </message>
    <message>
        <source>Base Wipe Color</source>
        <translation>Color base del barrido</translation>
    </message>
    <message>
        <source>Layer %1 Color</source>
        <translation>Color de capa %1</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Color primario</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>Color secundario</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <translation>Filtro de color</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Dark Color</source>
        <translation>Color oscuro</translation>
    </message>
    <message>
        <source>Bright Color</source>
        <translation>Color claro</translation>
    </message>
    <message>
        <source>Edge Color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Cell Color</source>
        <translation>Color de celda</translation>
    </message>
    <message>
        <source>Iris Color</source>
        <translation>Color del iris</translation>
    </message>
    <message>
        <source>Pupil Color</source>
        <translation>Color de pupila</translation>
    </message>
    <message>
        <source>Rim Color</source>
        <translation>Color del aro</translation>
    </message>
    <message>
        <source>Sky Top</source>
        <translation>Cielo superior</translation>
    </message>
    <message>
        <source>Sky Bottom</source>
        <translation>Cielo inferior</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Color de destino</translation>
    </message>
    <message>
        <source>Arm Outer Color</source>
        <translation>Color exterior del brazo</translation>
    </message>
    <message>
        <source>Fixed Color</source>
        <translation>Color fijo</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Color de nodo</translation>
    </message>
    <message>
        <source>Connection Color</source>
        <translation>Color de conexión</translation>
    </message>
    <message>
        <source>Center Color</source>
        <translation>Color central</translation>
    </message>
    <message>
        <source>Outer Color</source>
        <translation>Color exterior</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>Color de rejilla</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>Color del sol</translation>
    </message>
    <message>
        <source>Blob Color</source>
        <translation>Color de mancha</translation>
    </message>
    <message>
        <source>Core Color</source>
        <translation>Color del núcleo</translation>
    </message>
    <message>
        <source>Hex Color</source>
        <translation>Color del hexágono</translation>
    </message>
    <message>
        <source>Snow Color</source>
        <translation>Color de nieve</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>Color de pico</translation>
    </message>
    <message>
        <source>Valley Color</source>
        <translation>Color de valle</translation>
    </message>
    <message>
        <source>Accretion Disk</source>
        <translation>Disco de acreción</translation>
    </message>
    <message>
        <source>Particle Color</source>
        <translation>Color de partícula</translation>
    </message>
    <message>
        <source>Synapse Color</source>
        <translation>Color de sinapsis</translation>
    </message>
    <message>
        <source>Signal Color</source>
        <translation>Color de señal</translation>
    </message>
    <message>
        <source>Cold Color</source>
        <translation>Color frío</translation>
    </message>
    <message>
        <source>Hot Color</source>
        <translation>Color cálido</translation>
    </message>
    <message>
        <source>Glitch Color</source>
        <translation>Color de glitch</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Color inferior</translation>
    </message>
    <message>
        <source>Mid Color</source>
        <translation>Color medio</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Color superior</translation>
    </message>
</context>
<context>
    <name>ColorWipeSettingsWindow</name>
    <message>
        <source>Left to Right</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>De arriba abajo</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>De abajo arriba</translation>
    </message>
    <message>
        <source>Top-Left to Bot-Right</source>
        <translation>Arriba izq. → abajo der.</translation>
    </message>
    <message>
        <source>Bot-Right to Top-Left</source>
        <translation>Abajo der. → arriba izq.</translation>
    </message>
    <message>
        <source>Top-Right to Bot-Left</source>
        <translation>Arriba der. → abajo izq.</translation>
    </message>
    <message>
        <source>Bot-Left to Top-Right</source>
        <translation>Abajo izq. → arriba der.</translation>
    </message>
    <message>
        <source>TL to BR</source>
        <translation>SI → ID</translation>
    </message>
    <message>
        <source>BR to TL</source>
        <translation>ID → SI</translation>
    </message>
    <message>
        <source>TR to BL</source>
        <translation>SD → II</translation>
    </message>
    <message>
        <source>BL to TR</source>
        <translation>II → SD</translation>
    </message>
</context>
<context>
    <name>CopyProgress</name>
    <message>
        <source>Saving the Project</source>
        <translation>Guardando el proyecto</translation>
    </message>
    <message>
        <source>Copying the project's files into %1</source>
        <translation>Copiando los archivos del proyecto en %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 of %2 MB</source>
        <translation>%1 de %2 MB</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Corvane Window</source>
        <translation>Ventana de Corvane</translation>
    </message>
    <message>
        <source>Corvane Settings</source>
        <translation>Ajustes de Corvane</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation>Grupo de destino</translation>
    </message>
    <message>
        <source>Target IP</source>
        <translation>IP de destino</translation>
    </message>
    <message>
        <source>Target IP:</source>
        <translation>IP de destino:</translation>
    </message>
    <message>
        <source>BroadCast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>Manual IP</source>
        <translation>IP manual</translation>
    </message>
    <message>
        <source>-----------------</source>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Manual IP:</source>
        <translation>IP manual:</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Single Addition</source>
        <translation>Adición individual</translation>
    </message>
    <message>
        <source>Multiple Addition</source>
        <translation>Adición múltiple</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universo</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Multiple Universe</source>
        <translation>Varios universos</translation>
    </message>
    <message>
        <source>Universe Start Address</source>
        <translation>Universo inicial</translation>
    </message>
    <message>
        <source>Universe End Address</source>
        <translation>Universo final</translation>
    </message>
    <message>
        <source>Add and Close</source>
        <translation>Añadir y cerrar</translation>
    </message>
    <message>
        <source>Single Universe</source>
        <translation>Universo único</translation>
    </message>
    <message>
        <source>SubNet</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Port No</source>
        <translation>N.º de puerto</translation>
    </message>
    <message>
        <source>By Universe</source>
        <translation>Por universo</translation>
    </message>
    <message>
        <source>By Port No</source>
        <translation>Por n.º de puerto</translation>
    </message>
    <message>
        <source>Start Port No</source>
        <translation>N.º puerto inicial</translation>
    </message>
    <message>
        <source>End Port No</source>
        <translation>N.º puerto final</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please select a valid group.</source>
        <translation>Seleccione un grupo válido.</translation>
    </message>
    <message>
        <source>Invalid IP Address format.</source>
        <translation>Formato de dirección IP no válido.</translation>
    </message>
    <message>
        <source>Start address cannot be greater than end address.</source>
        <translation>La dirección inicial no puede ser mayor que la final.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>You are about to add %1 Corvanes.
This might take a moment. Continue?</source>
        <translation>Va a añadir %1 Corvanes.
Puede tardar un momento. ¿Continuar?</translation>
    </message>
    <message>
        <source>Group "%1" already has a Corvane sending to %2 at port %3.
Add another one at the same address?</source>
        <translation>El grupo «%1» ya tiene un Corvane que envía a %2 en el puerto %3.
¿Añadir otro en la misma dirección?</translation>
    </message>
    <message>
        <source>Group "%1" already sends to %2 at %3 of these port addresses (the first: port %4).
Add them all the same?</source>
        <translation>El grupo «%1» ya envía a %2 en %3 de estas direcciones de puerto (la primera: puerto %4).
¿Añadirlos de todos modos?</translation>
    </message>
    <message>
        <source>Corvane Already Added</source>
        <translation>Corvane ya añadido</translation>
    </message>
</context>
<context>
    <name>DeviceManagerWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Search device name or IP...</source>
        <translation>Buscar nombre de dispositivo o IP...</translation>
    </message>
    <message>
        <source>Sort by IP</source>
        <translation>Por IP</translation>
    </message>
    <message>
        <source>Sort by Universe</source>
        <translation>Por universo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>512</source>
        <translation>512</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>2048</source>
        <translation>2048</translation>
    </message>
    <message>
        <source>4096</source>
        <translation>4096</translation>
    </message>
    <message>
        <source>Custom Channel</source>
        <translation>Canales personalizados</translation>
    </message>
    <message>
        <source>Set All Devices Length:</source>
        <translation>Longitud para todos los dispositivos:</translation>
    </message>
    <message>
        <source>Added Devices</source>
        <translation>Dispositivos añadidos</translation>
    </message>
    <message>
        <source>Add New Device</source>
        <translation>Añadir dispositivo nuevo</translation>
    </message>
    <message>
        <source>Art-Net</source>
        <translation>Art-Net</translation>
    </message>
    <message>
        <source>⟲</source>
        <translation>⟲</translation>
    </message>
    <message>
        <source>Network Adapter:</source>
        <translation>Adaptador de red:</translation>
    </message>
    <message>
        <source>Address Counting</source>
        <translation>Conteo de direcciones</translation>
    </message>
    <message>
        <source>Simple Color</source>
        <translation>Color simple</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation>Tipo de prueba:</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Counting Now...</source>
        <translation>Contando...</translation>
    </message>
    <message>
        <source>000.000.000.000</source>
        <translation>000.000.000.000</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>Blanco frío</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>Blanco cálido</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Número de canales</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Universe </source>
        <translation>Universo </translation>
    </message>
    <message>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <source>Bind Index</source>
        <translation>Índice de enlace</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Enable Art-Net</source>
        <translation>Activar Art-Net</translation>
    </message>
    <message>
        <source>Enable Test Mode</source>
        <translation>Modo de prueba</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>Canal de color</translation>
    </message>
    <message>
        <source>Select Length</source>
        <translation>Elegir longitud</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universo</translation>
    </message>
    <message>
        <source>Enter Channel Length (1-4096):</source>
        <translation>Introduzca el número de canales (1-4096):</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>E/S</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Modo de canales</translation>
    </message>
    <message>
        <source>Ch Length</source>
        <translation>N.º canales</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source> Ch</source>
        <translation> c</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>Modo de prueba</translation>
    </message>
    <message>
        <source>No device is selected.

Test broadcast only sends data to devices whose 'State' checkbox is ticked in the device table. Tick the devices you want to test (or use 'Select All'), then enable Test Mode again.</source>
        <translation>No hay ningún dispositivo seleccionado.

La emisión de prueba solo envía datos a los dispositivos cuya casilla «Estado» está marcada en la tabla de dispositivos. Marque los dispositivos que quiera probar (o use «Seleccionar todo») y vuelva a activar el modo de prueba.</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>Administrador de dispositivos</translation>
    </message>
    <message>
        <source>%1  -  TEST MODE: %2 / %3 device(s) selected%4</source>
        <translation>%1  -  MODO DE PRUEBA: %2 / %3 dispositivo(s) seleccionado(s)%4</translation>
    </message>
    <message>
        <source>  -  NO OUTPUT</source>
        <translation>  -  SIN SALIDA</translation>
    </message>
    <message>
        <source>Device Is Not Enabled</source>
        <translation>El dispositivo no está activado</translation>
    </message>
    <message>
        <source>This device is not enabled</source>
        <translation>Este dispositivo no está activado</translation>
    </message>
    <message>
        <source>Address counting only runs on enabled devices. Enable the device in the list first, then start counting.</source>
        <translation>El conteo de direcciones solo funciona en dispositivos activados. Active primero el dispositivo en la lista y después inicie el conteo.</translation>
    </message>
    <message>
        <source>Test Mode Is Off</source>
        <translation>El modo de prueba está desactivado</translation>
    </message>
    <message>
        <source>Enable Test Mode first</source>
        <translation>Active primero el modo de prueba</translation>
    </message>
    <message>
        <source>Address counting sends to the devices only while test mode is on. Tick 'Enable Test Mode', then start counting.</source>
        <translation>El conteo de direcciones solo envía a los dispositivos mientras el modo de prueba está activado. Marque «Modo de prueba» y después inicie el conteo.</translation>
    </message>
    <message>
        <source>Art-Net Output Is Off</source>
        <translation>La salida Art-Net está desactivada</translation>
    </message>
    <message>
        <source>Enable Art-Net first</source>
        <translation>Active primero Art-Net</translation>
    </message>
    <message>
        <source>Test frames go out only while Art-Net output is on. Tick 'Enable Art-Net', then start counting.</source>
        <translation>Las tramas de prueba solo salen mientras la salida Art-Net está activada. Marque «Activar Art-Net» y después inicie el conteo.</translation>
    </message>
    <message>
        <source>No Device Selected</source>
        <translation>Ningún dispositivo seleccionado</translation>
    </message>
    <message>
        <source>Select a device in the list first</source>
        <translation>Seleccione primero un dispositivo en la lista</translation>
    </message>
    <message>
        <source>Address counting starts at the device selected in the list. Click an enabled device's row, then start counting.</source>
        <translation>El conteo de direcciones empieza en el dispositivo seleccionado en la lista. Haga clic en la fila de un dispositivo activado y después inicie el conteo.</translation>
    </message>
    <message>
        <source>%1 (reports %2)</source>
        <translation>%1 (indica %2)</translation>
    </message>
    <message>
        <source>%1 (no data)</source>
        <translation>%1 (sin datos)</translation>
    </message>
    <message>
        <source>Not Counting</source>
        <translation>Sin contar</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Custom Channel</source>
        <translation>Canales personalizados</translation>
    </message>
    <message>
        <source>Are you sure you want to set ALL devices to '%1' (%2 Ch) mode?</source>
        <translation>¿Seguro que quiere poner TODOS los dispositivos en el modo «%1» (%2 canales)?</translation>
    </message>
    <message>
        <source>Universal Update</source>
        <translation>Cambio general</translation>
    </message>
</context>
<context>
    <name>DistributeSpacingDialog</name>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <source>Spacing between items:</source>
        <translation>Espacio entre elementos:</translation>
    </message>
</context>
<context>
    <name>EnhancementWindow</name>
    <message>
        <source>EnhancementWindow</source>
        <translation>EnhancementWindow</translation>
    </message>
    <message>
        <source>Cont.</source>
        <translation>Contr.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bright.</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
</context>
<context>
    <name>FeedBackWindow</name>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
</context>
<context>
    <name>FfmpegPipeEncoder</name>
    <message>
        <source>The video encoder (ffmpeg) could not be started:
%1</source>
        <translation>No se pudo iniciar el codificador de vídeo (ffmpeg):
%1</translation>
    </message>
    <message>
        <source>ffmpeg closed unexpectedly.</source>
        <translation>ffmpeg se cerró inesperadamente.</translation>
    </message>
    <message>
        <source>A frame could not be written to ffmpeg.
%1</source>
        <translation>No se pudo escribir un fotograma en ffmpeg.
%1</translation>
    </message>
    <message>
        <source>ffmpeg is not accepting frames.
%1</source>
        <translation>ffmpeg no acepta fotogramas.
%1</translation>
    </message>
    <message>
        <source>The encoder is not open.</source>
        <translation>El codificador no está abierto.</translation>
    </message>
    <message>
        <source>The temporary file could not be moved:
%1</source>
        <translation>No se pudo mover el archivo temporal:
%1</translation>
    </message>
    <message>
        <source>ffmpeg timed out.</source>
        <translation>ffmpeg agotó el tiempo de espera.</translation>
    </message>
    <message>
        <source>Could not open the file for writing:
%1
%2</source>
        <translation>No se pudo abrir el archivo para escribir:
%1
%2</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The file changed while it was being copied: %1</source>
        <translation>El archivo cambió mientras se copiaba: %1</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
</context>
<context>
    <name>FixtureLayout2DView</name>
    <message>
        <source>No layout</source>
        <translation>Sin disposición</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
</context>
<context>
    <name>FixturePreviewWindow</name>
    <message>
        <source>Fixture Preview</source>
        <translation>Vista previa del fixture</translation>
    </message>
    <message>
        <source>2D Layout</source>
        <translation>Disposición 2D</translation>
    </message>
    <message>
        <source>3D Preview</source>
        <translation>Vista previa 3D</translation>
    </message>
    <message>
        <source>Items: %1    X: %2  Y: %3  Z: %4</source>
        <translation>Elementos: %1    X: %2  Y: %3  Z: %4</translation>
    </message>
    <message>
        <source>    Arc: %1deg  R: %2</source>
        <translation>    Arco: %1°  R: %2</translation>
    </message>
    <message>
        <source>    Min gap: %1 / LED %2 %3</source>
        <translation>    Sep. mín.: %1 / LED %2 %3</translation>
    </message>
    <message>
        <source>(OVERLAP)</source>
        <translation>(SOLAPE)</translation>
    </message>
    <message>
        <source>(OK)</source>
        <translation>(OK)</translation>
    </message>
</context>
<context>
    <name>FixtureWindow</name>
    <message>
        <source>Layout Map</source>
        <translation>Mapa de disposición</translation>
    </message>
    <message>
        <source>Count X:</source>
        <translation>Cant. X:</translation>
    </message>
    <message>
        <source>Count Y:</source>
        <translation>Cant. Y:</translation>
    </message>
    <message>
        <source>Count Z:</source>
        <translation>Cant. Z:</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>Despl. X:</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>Despl. Y:</translation>
    </message>
    <message>
        <source>Offset Z:</source>
        <translation>Despl. Z:</translation>
    </message>
    <message>
        <source>Start Distance of Z:</source>
        <translation>Distancia inicial de Z:</translation>
    </message>
    <message>
        <source>Address Configuration</source>
        <translation>Configuración de direcciones</translation>
    </message>
    <message>
        <source>X-Y Pattern:</source>
        <translation>Patrón X-Y:</translation>
    </message>
    <message>
        <source>Bottom Left to Bottom Right</source>
        <translation>Abajo izq. a abajo der.</translation>
    </message>
    <message>
        <source>Bottom Left to Top Left</source>
        <translation>Abajo izq. a arriba izq.</translation>
    </message>
    <message>
        <source>Bottom Right to Bottom Left</source>
        <translation>Abajo der. a abajo izq.</translation>
    </message>
    <message>
        <source>Bottom Right to Top Right</source>
        <translation>Abajo der. a arriba der.</translation>
    </message>
    <message>
        <source>Top Left to Bottom Left</source>
        <translation>Arriba izq. a abajo izq.</translation>
    </message>
    <message>
        <source>Top Left to Top Right</source>
        <translation>Arriba izq. a arriba der.</translation>
    </message>
    <message>
        <source>Top Right to Bottom Right</source>
        <translation>Arriba der. a abajo der.</translation>
    </message>
    <message>
        <source>Top Right to Top Left</source>
        <translation>Arriba der. a arriba izq.</translation>
    </message>
    <message>
        <source>Z Pattern:</source>
        <translation>Patrón Z:</translation>
    </message>
    <message>
        <source>Front to Back</source>
        <translation>De delante hacia atrás</translation>
    </message>
    <message>
        <source>Back to Front</source>
        <translation>De atrás hacia delante</translation>
    </message>
    <message>
        <source>With Serpentine</source>
        <translation>En serpentina</translation>
    </message>
    <message>
        <source>Channel Start Address:</source>
        <translation>Dirección de canal inicial:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Fixture Settings</source>
        <translation>Ajustes del fixture</translation>
    </message>
    <message>
        <source>Fixture Name</source>
        <translation>Nombre del fixture</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation>Grupo de destino</translation>
    </message>
    <message>
        <source>Target Corvane</source>
        <translation>Corvane de destino</translation>
    </message>
    <message>
        <source>Shape Type</source>
        <translation>Tipo de forma</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Ángulo inicial</translation>
    </message>
    <message>
        <source>End Angle</source>
        <translation>Ángulo final</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>LED Channel:</source>
        <translation>Canal LED:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Ch. 1:</source>
        <translation>Can. 1:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>Blanco frío</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>Blanco cálido</translation>
    </message>
    <message>
        <source>Ch. 2:</source>
        <translation>Can. 2:</translation>
    </message>
    <message>
        <source>Ch. 3:</source>
        <translation>Can. 3:</translation>
    </message>
    <message>
        <source>Ch. 4:</source>
        <translation>Can. 4:</translation>
    </message>
    <message>
        <source>Ch. 5:</source>
        <translation>Can. 5:</translation>
    </message>
    <message>
        <source>Ch. 6:</source>
        <translation>Can. 6:</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>Cinética</translation>
    </message>
    <message>
        <source>Kinetic Channel</source>
        <translation>Canal cinético</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Kinetic Role</source>
        <translation>Función cinética</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Pump Power</source>
        <translation>Potencia de bomba</translation>
    </message>
    <message>
        <source>Channel Function</source>
        <translation>Función del canal</translation>
    </message>
    <message>
        <source>R Channel</source>
        <translation>Canal R</translation>
    </message>
    <message>
        <source>G Channel</source>
        <translation>Canal G</translation>
    </message>
    <message>
        <source>B Channel</source>
        <translation>Canal B</translation>
    </message>
    <message>
        <source>Mean R-G Channels</source>
        <translation>Media de canales R-G</translation>
    </message>
    <message>
        <source>Mean R-B Channels</source>
        <translation>Media de canales R-B</translation>
    </message>
    <message>
        <source>Mean G-B Channels</source>
        <translation>Media de canales G-B</translation>
    </message>
    <message>
        <source>Mean R-G-B Channels</source>
        <translation>Media de canales R-G-B</translation>
    </message>
    <message>
        <source>Minimum Channel Value</source>
        <translation>Valor mínimo de canal</translation>
    </message>
    <message>
        <source>Median Channel Value</source>
        <translation>Valor mediano de canal</translation>
    </message>
    <message>
        <source>Maximum Channel Value</source>
        <translation>Valor máximo de canal</translation>
    </message>
    <message>
        <source>Animation Related</source>
        <translation>Relacionado con la animación</translation>
    </message>
    <message>
        <source>Bit Resolution</source>
        <translation>Resolución de bits</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Edit Fixture</source>
        <translation>Editar fixture</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Add New Fixture</source>
        <translation>Añadir fixture nuevo</translation>
    </message>
    <message>
        <source>Add &amp;&amp; Close</source>
        <translation>Añadir y cerrar</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Fixture name cannot be left blank!</source>
        <translation>¡El nombre del fixture no puede quedar vacío!</translation>
    </message>
    <message>
        <source>A fixture cannot be created without a group!</source>
        <translation>¡No se puede crear un fixture sin grupo!</translation>
    </message>
    <message>
        <source>You cannot deselect an existing channel.</source>
        <translation>No puede quitar un canal existente.</translation>
    </message>
    <message>
        <source>Channel Start Address cannot be greater than Channel Limit!</source>
        <translation>¡La dirección de canal inicial no puede superar el límite de canales!</translation>
    </message>
    <message>
        <source>Each count must lie between 1 and %1.</source>
        <translation>Cada cantidad debe estar entre 1 y %1.</translation>
    </message>
    <message>
        <source>Offsets and the start distance of Z must lie between 0 and %1.</source>
        <translation>Los desplazamientos y la distancia inicial de Z deben estar entre 0 y %1.</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Guardar y cerrar</translation>
    </message>
</context>
<context>
    <name>FrameEditWindow</name>
    <message>
        <source>FrameEditWindow</source>
        <translation>FrameEditWindow</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>X Repeater</source>
        <translation>Repetidor X</translation>
    </message>
    <message>
        <source>Y Repeater</source>
        <translation>Repetidor Y</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Opciones de vista</translation>
    </message>
    <message>
        <source>Effect Color</source>
        <translation>Color del efecto</translation>
    </message>
    <message>
        <source>Neon Effect</source>
        <translation>Efecto neón</translation>
    </message>
    <message>
        <source>Select Effect Color</source>
        <translation>Seleccionar color del efecto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>GrayScale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Edge Detect</source>
        <translation>Detección de bordes</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelado</translation>
    </message>
    <message>
        <source>Neon Glow</source>
        <translation>Brillo neón</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Frame Editor</source>
        <translation>Editor de fotogramas</translation>
    </message>
</context>
<context>
    <name>FramePanels</name>
    <message>
        <source>Reset all parameters to defaults</source>
        <translation>Restablecer todos los parámetros a los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>GroupsTreeWidget</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Change Group Color</source>
        <translation>Cambiar color del grupo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Groups / Corvanes / Fixtures</source>
        <translation>Grupos / Corvanes / Fixtures</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>Añadir grupo nuevo</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nombre del grupo:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>IloServiceClient</name>
    <message>
        <source>The installed AI service is outdated and does not support this version of the application.

It will be reinstalled.</source>
        <translation>El servicio de IA instalado está desactualizado y no es compatible con esta versión de la aplicación.

Se volverá a instalar.</translation>
    </message>
    <message>
        <source>Service exited unexpectedly (code %1).</source>
        <translation>El servicio terminó de forma inesperada (código %1).</translation>
    </message>
    <message>
        <source>Port %1 is in use by a program of another user; it was not used as the AI service.</source>
        <translation>El puerto %1 lo usa un programa de otro usuario; no se ha usado como servicio de IA.</translation>
    </message>
    <message>
        <source>IloAIService.exe not found. Place the 'IloAIService' folder next to the application executable.</source>
        <translation>No se encontró IloAIService.exe. Coloque la carpeta «IloAIService» junto al ejecutable del programa.</translation>
    </message>
    <message>
        <source>Could not connect to IloAIService on port %1.</source>
        <translation>No se pudo conectar con IloAIService en el puerto %1.</translation>
    </message>
</context>
<context>
    <name>IloServiceInstaller</name>
    <message>
        <source>An installation is already in progress...</source>
        <translation>Ya hay una instalación en curso...</translation>
    </message>
    <message>
        <source>Permission denied: no writable folder was found for the AI service.

The folder
%1
could not be created or written to. Check that your user profile folder is accessible and not full, then try again.</source>
        <translation>Permiso denegado: no se encontró ninguna carpeta con permiso de escritura para el servicio de IA.

No se pudo crear ni escribir en la carpeta
%1
Compruebe que la carpeta de su perfil de usuario sea accesible y no esté llena, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Permission denied: the download folder is not writable:
%1

The installation was cancelled; nothing was changed.</source>
        <translation>Permiso denegado: no se puede escribir en la carpeta de descarga:
%1

La instalación se ha cancelado; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Not enough free disk space. About %1 GB is required on:
%2</source>
        <translation>No hay suficiente espacio libre en disco. Se necesitan unos %1 GB en:
%2</translation>
    </message>
    <message>
        <source>The download did not start.

The server could not be reached, or a security product is blocking the connection.

Address:
%1</source>
        <translation>La descarga no se ha iniciado.

No se pudo contactar con el servidor o un programa de seguridad está bloqueando la conexión.

Dirección:
%1</translation>
    </message>
    <message>
        <source>Permission denied: could not create the download file:
%1

Windows did not allow writing to this folder (%2).
The installation was cancelled; nothing was changed.</source>
        <translation>Permiso denegado: no se pudo crear el archivo de descarga:
%1

El sistema no permitió escribir en esta carpeta (%2).
La instalación se ha cancelado; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Could not create the download file:
%1

Reason: %2

The installation was cancelled; nothing was changed.</source>
        <translation>No se pudo crear el archivo de descarga:
%1

Motivo: %2

La instalación se ha cancelado; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Checking package information...</source>
        <translation>Comprobando la información del paquete...</translation>
    </message>
    <message>
        <source>Connecting to the download server...</source>
        <translation>Conectando con el servidor de descarga...</translation>
    </message>
    <message>
        <source>Resuming download at %1 MB...</source>
        <translation>Reanudando la descarga en %1 MB...</translation>
    </message>
    <message>
        <source>Failed to write the downloaded data to disk:
%1

Reason: %2
The disk may be full.</source>
        <translation>No se pudieron escribir en el disco los datos descargados:
%1

Motivo: %2
Es posible que el disco esté lleno.</translation>
    </message>
    <message>
        <source>Downloading AI service: %1 MB</source>
        <translation>Descargando el servicio de IA: %1 MB</translation>
    </message>
    <message>
        <source>Downloading AI service: %1%  (%2 / %3 MB)</source>
        <translation>Descargando el servicio de IA: %1 %  (%2 / %3 MB)</translation>
    </message>
    <message>
        <source>Connection problem (%1). Retrying in %2 s... (%3/%4)</source>
        <translation>Problema de conexión (%1). Reintentando en %2 s... (%3/%4)</translation>
    </message>
    <message>
        <source>Failed to write the downloaded data to disk:
%1

The disk may be full.</source>
        <translation>No se pudieron escribir en el disco los datos descargados:
%1

Es posible que el disco esté lleno.</translation>
    </message>
    <message>
        <source>The download could not be resumed. Please try again.</source>
        <translation>No se pudo reanudar la descarga. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The download could not be completed. Please try again.</source>
        <translation>No se pudo completar la descarga. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The download server returned an error (HTTP %1).

The AI service package could not be downloaded. Please try again later.

Address:
%2</source>
        <translation>El servidor de descarga devolvió un error (HTTP %1).

No se pudo descargar el paquete del servicio de IA. Vuelva a intentarlo más tarde.

Dirección:
%2</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Error de descarga: %1</translation>
    </message>
    <message>
        <source>The download server sent an invalid response.</source>
        <translation>El servidor de descarga envió una respuesta no válida.</translation>
    </message>
    <message>
        <source>The download is incomplete (%1 of %2 MB). Please try again.</source>
        <translation>La descarga está incompleta (%1 de %2 MB). Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The downloaded package has an unexpected size and was deleted. Please try again.</source>
        <translation>El paquete descargado tiene un tamaño inesperado y se ha eliminado. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The download did not complete; no data was received.</source>
        <translation>La descarga no se completó; no se recibieron datos.</translation>
    </message>
    <message>
        <source>The downloaded AI service package is damaged or incomplete, so it was not installed.

Details: %1

The damaged file has been deleted. Please try again; the package will be downloaded again.</source>
        <translation>El paquete del servicio de IA descargado está dañado o incompleto, por lo que no se ha instalado.

Detalles: %1

El archivo dañado se ha eliminado. Vuelva a intentarlo; el paquete se descargará de nuevo.</translation>
    </message>
    <message>
        <source>Verifying the downloaded package: %1%</source>
        <translation>Verificando el paquete descargado: %1 %</translation>
    </message>
    <message>
        <source>Extracting %1%  -  %2</source>
        <translation>Extrayendo %1 %  -  %2</translation>
    </message>
    <message>
        <source>Verifying the downloaded package...</source>
        <translation>Verificando el paquete descargado...</translation>
    </message>
    <message>
        <source>The AI service package could not be extracted.

Details: %1

The downloaded file has been deleted. Check that there is enough free disk space and try again.</source>
        <translation>No se pudo extraer el paquete del servicio de IA.

Detalles: %1

El archivo descargado se ha eliminado. Compruebe que haya suficiente espacio libre en disco y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The archive was extracted but the package is incomplete (IloAIService.exe or its _internal folder is missing).

The downloaded file has been deleted. Please try again.</source>
        <translation>El archivo se extrajo, pero el paquete está incompleto (falta IloAIService.exe o su carpeta _internal).

El archivo descargado se ha eliminado. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The previous AI service files could not be replaced:
%1

IloAIService.exe may still be running. Close it (or restart the computer) and try again.</source>
        <translation>No se pudieron reemplazar los archivos anteriores del servicio de IA:
%1

Es posible que IloAIService.exe siga en ejecución. Ciérrelo (o reinicie el equipo) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Could not move the AI service into place:
%1</source>
        <translation>No se pudo mover el servicio de IA a su ubicación:
%1</translation>
    </message>
    <message>
        <source>The AI service was extracted but could not be registered:
%1</source>
        <translation>El servicio de IA se extrajo, pero no se pudo registrar:
%1</translation>
    </message>
    <message>
        <source>AI service installed.</source>
        <translation>Servicio de IA instalado.</translation>
    </message>
    <message>
        <source>AI service not set up.

No download server is configured for the AI service (setting "%1"), so it cannot be installed or updated.

To set one up, close the program and enter the server's address in the settings file
%2
as the key "%3" in the section [%4]. A service already installed on this computer is used instead when the program is started with the environment variable ILOAI_SERVICE_EXE naming its program.</source>
        <translation>Servicio de IA no configurado.

No hay ningún servidor de descarga configurado para el servicio de IA (ajuste "%1"), por lo que no se puede instalar ni actualizar.

Para configurar uno, cierre el programa e introduzca la dirección del servidor en el archivo de configuración
%2
como la clave "%3" de la sección [%4]. Si el programa se inicia con la variable de entorno ILOAI_SERVICE_EXE con el nombre de su programa, se usa en su lugar un servicio ya instalado en este equipo.</translation>
    </message>
</context>
<context>
    <name>ImageAdjustmentRows</name>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Tinte</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
</context>
<context>
    <name>ImageOverlayItem</name>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantener relación de aspecto</translation>
    </message>
    <message>
        <source>Reset to Original Size</source>
        <translation>Restablecer tamaño original</translation>
    </message>
    <message>
        <source>Offset / Resize...</source>
        <translation>Desplazar / redimensionar...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Guardar imagen como...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Opaca</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
</context>
<context>
    <name>ImageUpdateDialog</name>
    <message>
        <source>Update Image</source>
        <translation>Actualizar imagen</translation>
    </message>
    <message>
        <source>Images in patch</source>
        <translation>Imágenes del patch</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Reset Adjustments</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Sin vista previa</translation>
    </message>
    <message>
        <source>Item box: %1 x %2  (%3)      Source: %4 x %5  (%6)</source>
        <translation>Cuadro del elemento: %1 x %2  (%3)      Origen: %4 x %5  (%6)</translation>
    </message>
    <message>
        <source>      [source replaced]</source>
        <translation>      [origen reemplazado]</translation>
    </message>
    <message>
        <source>      [no source file - use Browse]</source>
        <translation>      [sin archivo de origen: use Examinar]</translation>
    </message>
    <message>
        <source>Select Replacement Image</source>
        <translation>Seleccionar imagen de reemplazo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;All Files (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not read the selected file.</source>
        <translation>No se pudo leer el archivo seleccionado.</translation>
    </message>
</context>
<context>
    <name>JsonFile</name>
    <message>
        <source>The file is too large (%1 bytes).</source>
        <translation>El archivo es demasiado grande (%1 bytes).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at byte %2. It may be cut short or of another kind.</source>
        <translation>El archivo no es un JSON válido: %1 en el byte %2. Puede estar truncado o ser de otro tipo.</translation>
    </message>
    <message>
        <source>The file holds no JSON object.</source>
        <translation>El archivo no contiene ningún objeto JSON.</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>japonés</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turco</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a language's name, then its name in that language</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>LedFixtureLibrary</name>
    <message>
        <source>Dot / Pixel</source>
        <translation>Punto / píxel</translation>
    </message>
    <message>
        <source>Linear / Bar / Tube</source>
        <translation>Lineal / barra / tubo</translation>
    </message>
    <message>
        <source>Strip &amp; Neon (flexible)</source>
        <translation>Tira y neón (flexible)</translation>
    </message>
    <message>
        <source>Wall Washer &amp; Grazer</source>
        <translation>Bañador de pared y rasante</translation>
    </message>
    <message>
        <source>Floodlight</source>
        <translation>Proyector</translation>
    </message>
    <message>
        <source>Panel / Blinder</source>
        <translation>Panel / blinder</translation>
    </message>
    <message>
        <source>My Fixtures</source>
        <translation>Mis fixtures</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Dynamic White</source>
        <translation>Blanco dinámico</translation>
    </message>
    <message>
        <source>Mono %1</source>
        <translation>Mono %1</translation>
    </message>
    <message>
        <source> (linear)</source>
        <translation> (lineal)</translation>
    </message>
    <message>
        <source> (point)</source>
        <translation> (puntual)</translation>
    </message>
    <message>
        <source>Direct view (emissive)</source>
        <translation>Visión directa (emisivo)</translation>
    </message>
    <message>
        <source>Indirect wash / graze</source>
        <translation>Baño indirecto / rasante</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Híbrido</translation>
    </message>
    <message>
        <source>%1 lm / pixel</source>
        <translation>%1 lm / píxel</translation>
    </message>
    <message>
        <source>%1 K (calibrated)</source>
        <translation>%1 K (calibrado)</translation>
    </message>
    <message>
        <source>up to ×%1 on single colours</source>
        <translation>hasta ×%1 en colores individuales</translation>
    </message>
    <message>
        <source>%1-bit (%2 steps)</source>
        <translation>%1 bits (%2 pasos)</translation>
    </message>
    <message>
        <source>DC (flicker-free)</source>
        <translation>CC (sin parpadeo)</translation>
    </message>
    <message>
        <source>%1 kbps · %2 µs reset</source>
        <translation>%1 kbps · reset de %2 µs</translation>
    </message>
    <message>
        <source> (regulated, no drop)</source>
        <translation> (regulado, sin caída)</translation>
    </message>
    <message>
        <source> (constant voltage)</source>
        <translation> (tensión constante)</translation>
    </message>
    <message>
        <source>Fixture archetype</source>
        <translation>Tipo básico de fixture</translation>
    </message>
    <message>
        <source>Dimensions (mm)</source>
        <translation>Dimensiones (mm)</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>Longitud (mm)</translation>
    </message>
    <message>
        <source>Pixel pitch</source>
        <translation>Pitch de píxel</translation>
    </message>
    <message>
        <source>LED chips per pixel</source>
        <translation>Chips LED por píxel</translation>
    </message>
    <message>
        <source>Inter-fixture gap (mm)</source>
        <translation>Separación entre fixtures (mm)</translation>
    </message>
    <message>
        <source>Diffuser / cover</source>
        <translation>Difusor / cubierta</translation>
    </message>
    <message>
        <source>Housing finish</source>
        <translation>Acabado de la carcasa</translation>
    </message>
    <message>
        <source>Wall setback</source>
        <translation>Distancia a la pared</translation>
    </message>
    <message>
        <source>Optical mode</source>
        <translation>Modo óptico</translation>
    </message>
    <message>
        <source>Luminous flux</source>
        <translation>Flujo luminoso</translation>
    </message>
    <message>
        <source>Peak intensity CBCP (cd)</source>
        <translation>Intensidad máxima CBCP (cd)</translation>
    </message>
    <message>
        <source>Direct-view luminance</source>
        <translation>Luminancia en visión directa</translation>
    </message>
    <message>
        <source>Beam angle (50%)</source>
        <translation>Ángulo de haz (50 %)</translation>
    </message>
    <message>
        <source>Field angle (10%)</source>
        <translation>Ángulo de campo (10 %)</translation>
    </message>
    <message>
        <source>Beam tilt towards wall</source>
        <translation>Inclinación hacia la pared</translation>
    </message>
    <message>
        <source>Diffuser transmittance</source>
        <translation>Transmitancia del difusor</translation>
    </message>
    <message>
        <source>Colour engine</source>
        <translation>Motor de color</translation>
    </message>
    <message>
        <source>Emitters (nm / CCT)</source>
        <translation>Emisores (nm / CCT)</translation>
    </message>
    <message>
        <source>Relative channel flux</source>
        <translation>Flujo relativo por canal</translation>
    </message>
    <message>
        <source>Factory RGB white point</source>
        <translation>Punto blanco RGB de fábrica</translation>
    </message>
    <message>
        <source>Colour rendering (CRI Ra)</source>
        <translation>Reproducción cromática (CRI Ra)</translation>
    </message>
    <message>
        <source>3-ch personality white</source>
        <translation>Blanco en modo de 3 canales</translation>
    </message>
    <message>
        <source>Dim-to-warm range</source>
        <translation>Rango dim-to-warm</translation>
    </message>
    <message>
        <source>True Color power allocation</source>
        <translation>Reparto de potencia True Color</translation>
    </message>
    <message>
        <source>Chip-to-chip deviation</source>
        <translation>Desviación entre chips</translation>
    </message>
    <message>
        <source>Virtual CTO range (K)</source>
        <translation>Rango CTO virtual (K)</translation>
    </message>
    <message>
        <source>Signal protocol</source>
        <translation>Protocolo de señal</translation>
    </message>
    <message>
        <source>Driver IC</source>
        <translation>IC controlador</translation>
    </message>
    <message>
        <source>Grayscale depth</source>
        <translation>Profundidad de grises</translation>
    </message>
    <message>
        <source>DMX → light curve</source>
        <translation>Curva DMX → luz</translation>
    </message>
    <message>
        <source>PWM refresh</source>
        <translation>Refresco PWM</translation>
    </message>
    <message>
        <source>Data rate / reset</source>
        <translation>Velocidad de datos / reset</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>Max single-feed run</source>
        <translation>Tramo máx. con una alimentación</translation>
    </message>
    <message>
        <source>Power per pixel</source>
        <translation>Potencia por píxel</translation>
    </message>
    <message>
        <source>Power-on / addressing colours</source>
        <translation>Colores al encender / direccionar</translation>
    </message>
    <message>
        <source>DMX personalities</source>
        <translation>Modos DMX</translation>
    </message>
    <message>
        <source>Ingress protection</source>
        <translation>Grado de protección</translation>
    </message>
    <message>
        <source>Max ambient (thermal derating)</source>
        <translation>Temp. ambiente máx. (reducción térmica)</translation>
    </message>
    <message>
        <source>Lumen maintenance L70</source>
        <translation>Mantenimiento del flujo L70</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>LedGraphView</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Clúster</translation>
    </message>
    <message>
        <source>Uncluster</source>
        <translation>Deshacer clúster</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation>Renombrar clúster</translation>
    </message>
    <message>
        <source>Cluster Color</source>
        <translation>Color del clúster</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantener relación de aspecto</translation>
    </message>
    <message>
        <source>Offset / Resize...</source>
        <translation>Desplazar / redimensionar...</translation>
    </message>
</context>
<context>
    <name>LedItem</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantener relación de aspecto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Offset / Resize...</source>
        <translation>Desplazar / redimensionar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Clúster</translation>
    </message>
    <message>
        <source>Uncluster</source>
        <translation>Deshacer clúster</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation>Renombrar clúster</translation>
    </message>
    <message>
        <source>Cluster Color</source>
        <translation>Color del clúster</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
</context>
<context>
    <name>LedLibraryData</name>
    <message>
        <source>Generic</source>
        <translation>Genérico</translation>
    </message>
    <message>
        <source>Pixel strips &amp; dots (by driver IC)</source>
        <translation>Tiras y puntos de píxeles (por IC controlador)</translation>
    </message>
    <message>
        <source>Türkiye &amp; regional</source>
        <translation>Turquía y regional</translation>
    </message>
    <message>
        <source>Global architectural &amp; media</source>
        <translation>Arquitectura y medios, global</translation>
    </message>
    <message>
        <source>User Library</source>
        <translation>Biblioteca del usuario</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Application / optic</source>
        <translation>Aplicación / óptica</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Haz</translation>
    </message>
    <message>
        <source>Colour engine</source>
        <translation>Motor de color</translation>
    </message>
    <message>
        <source>Colour temperature</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cubierta</translation>
    </message>
    <message>
        <source>Cover / profile</source>
        <translation>Cubierta / perfil</translation>
    </message>
    <message>
        <source>DMX pixel engine</source>
        <translation>Motor de píxeles DMX</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Driver IC</source>
        <translation>IC controlador</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>LED density</source>
        <translation>Densidad de LED</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Model / optic</source>
        <translation>Modelo / óptica</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Node spacing</source>
        <translation>Separación entre nodos</translation>
    </message>
    <message>
        <source>Optic</source>
        <translation>Óptica</translation>
    </message>
    <message>
        <source>Pixel layout</source>
        <translation>Disposición de píxeles</translation>
    </message>
    <message>
        <source>Pixel pitch</source>
        <translation>Pitch de píxel</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>Supply / density</source>
        <translation>Alimentación / densidad</translation>
    </message>
    <message>
        <source>White chip</source>
        <translation>Chip blanco</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ideal sRGB (classic look)</source>
        <translation>sRGB ideal (aspecto clásico)</translation>
    </message>
    <message>
        <source>RGB pixel (SMD 5050)</source>
        <translation>Píxel RGB (SMD 5050)</translation>
    </message>
    <message>
        <source>RGBW pixel</source>
        <translation>Píxel RGBW</translation>
    </message>
    <message>
        <source>RGB + CW + WW pixel</source>
        <translation>Píxel RGB + CW + WW</translation>
    </message>
    <message>
        <source>Dynamic white (CW + WW)</source>
        <translation>Blanco dinámico (CW + WW)</translation>
    </message>
    <message>
        <source>Monochrome white</source>
        <translation>Blanco monocromo</translation>
    </message>
    <message>
        <source>RGBA pixel (amber)</source>
        <translation>Píxel RGBA (ámbar)</translation>
    </message>
    <message>
        <source>Linear RGBW wall washer / grazer</source>
        <translation>Bañador de pared / rasante RGBW lineal</translation>
    </message>
    <message>
        <source>RGBW floodlight</source>
        <translation>Proyector RGBW</translation>
    </message>
    <message>
        <source>Point / dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Linear / tube</source>
        <translation>Lineal / tubo</translation>
    </message>
    <message>
        <source>Bare PCB (IP20)</source>
        <translation>PCB desnudo (IP20)</translation>
    </message>
    <message>
        <source>Silicone coated (IP65)</source>
        <translation>Recubierto de silicona (IP65)</translation>
    </message>
    <message>
        <source>Alu profile + clear cover</source>
        <translation>Perfil de aluminio + cubierta transparente</translation>
    </message>
    <message>
        <source>Alu profile + opal cover</source>
        <translation>Perfil de aluminio + cubierta opal</translation>
    </message>
    <message>
        <source>Silicone neon flex (opal)</source>
        <translation>Neón flexible de silicona (opal)</translation>
    </message>
    <message>
        <source>Clear lens (direct view)</source>
        <translation>Lente transparente (visión directa)</translation>
    </message>
    <message>
        <source>Opal dome (diffused)</source>
        <translation>Cúpula opal (difusa)</translation>
    </message>
    <message>
        <source>Warm white 3000 K</source>
        <translation>Blanco cálido 3000 K</translation>
    </message>
    <message>
        <source>Neutral white 4000 K</source>
        <translation>Blanco neutro 4000 K</translation>
    </message>
    <message>
        <source>Cool white 6500 K</source>
        <translation>Blanco frío 6500 K</translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation> (personalizado)</translation>
    </message>
</context>
<context>
    <name>LedLibraryDialog</name>
    <message>
        <source>LED Fixture Library</source>
        <translation>Biblioteca de fixtures LED</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Agrupar por</translation>
    </message>
    <message>
        <source>Fixture type</source>
        <translation>Tipo de fixture</translation>
    </message>
    <message>
        <source>Brand &amp; supply</source>
        <translation>Marca y alimentación</translation>
    </message>
    <message>
        <source>Fixture type: groups the library by the shape of the fixture (dot, linear, strip, wall washer...).</source>
        <translation>Tipo de fixture: agrupa la biblioteca por la forma del fixture (punto, lineal, tira, bañador de pared...).</translation>
    </message>
    <message>
        <source>Brand &amp; supply: the classic category -&gt; brand -&gt; series list.</source>
        <translation>Marca y alimentación: la lista clásica categoría -&gt; marca -&gt; serie.</translation>
    </message>
    <message>
        <source>Search brand, series, IC, optic… (e.g. Sword, WS2814, 10x60)</source>
        <translation>Buscar marca, serie, IC, óptica… (p. ej., Sword, WS2814, 10x60)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>● drives the simulation    ≈ estimated (not in the datasheet)</source>
        <translation>● controla la simulación    ≈ estimado (no figura en la hoja de datos)</translation>
    </message>
    <message>
        <source>Delete custom fixture</source>
        <translation>Eliminar fixture personalizado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use this fixture</source>
        <translation>Usar este fixture</translation>
    </message>
    <message>
        <source>Estimated: not taken from a datasheet. Adjust it in the simulation panel if you know the real value.</source>
        <translation>Estimado: no procede de una hoja de datos. Ajústelo en el panel de simulación si conoce el valor real.</translation>
    </message>
    <message>
        <source>Delete "%1" from your fixture library?</source>
        <translation>¿Eliminar «%1» de su biblioteca de fixtures?</translation>
    </message>
</context>
<context>
    <name>LedPatternCreation</name>
    <message>
        <source>Each count must lie between 1 and %1.</source>
        <translation>Cada cantidad debe estar entre 1 y %1.</translation>
    </message>
    <message>
        <source>A fixture can hold at most %1 elements; %2 × %3 × %4 gives %5.</source>
        <translation>Un fixture admite como máximo %1 elementos; %2 × %3 × %4 da %5.</translation>
    </message>
    <message>
        <source>The fixture's grid reaches past position %1; use smaller counts or gaps.</source>
        <translation>La rejilla del fixture pasa de la posición %1; use cantidades o separaciones menores.</translation>
    </message>
    <message>
        <source>The fixture's addresses run past %1 (the last element would start at %2).</source>
        <translation>Las direcciones del fixture pasan de %1 (el último elemento empezaría en %2).</translation>
    </message>
</context>
<context>
    <name>LedSettingsWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>LED:</source>
        <translation>LED:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Position X:</source>
        <translation>Posición X:</translation>
    </message>
    <message>
        <source>Position Y:</source>
        <translation>Posición Y:</translation>
    </message>
    <message>
        <source>Position Z:</source>
        <translation>Posición Z:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>LED Channel:</source>
        <translation>Canal LED:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Ch. 1:</source>
        <translation>Can. 1:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>Blanco frío</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>Blanco cálido</translation>
    </message>
    <message>
        <source>Ch. 2:</source>
        <translation>Can. 2:</translation>
    </message>
    <message>
        <source>Ch. 3:</source>
        <translation>Can. 3:</translation>
    </message>
    <message>
        <source>Ch. 4:</source>
        <translation>Can. 4:</translation>
    </message>
    <message>
        <source>Ch. 5:</source>
        <translation>Can. 5:</translation>
    </message>
    <message>
        <source>Ch. 6:</source>
        <translation>Can. 6:</translation>
    </message>
    <message>
        <source>Current Group:</source>
        <translation>Grupo actual:</translation>
    </message>
    <message>
        <source>Current Fixture:</source>
        <translation>Fixture actual:</translation>
    </message>
    <message>
        <source>Current Corvane:</source>
        <translation>Corvane actual:</translation>
    </message>
    <message>
        <source>Current Address:</source>
        <translation>Dirección actual:</translation>
    </message>
    <message>
        <source>Remove LED</source>
        <translation>Quitar LED</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Gr: %1, Fx: %2, Cor: %3</source>
        <translation>Gr: %1, Fx: %2, Cor: %3</translation>
    </message>
    <message>
        <source>Corvane Full</source>
        <translation>Corvane lleno</translation>
    </message>
    <message>
        <source>The selected Corvane has reached its maximum capacity. Would you like to create a new Corvane and move the LED there?</source>
        <translation>El Corvane seleccionado ha alcanzado su capacidad máxima. ¿Desea crear un nuevo Corvane y mover el LED allí?</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>Fixture</translation>
    </message>
</context>
<context>
    <name>LedSimEngine</name>
    <message>
        <source>%1 patch LEDs send a %2 channel, but the selected fixture has no %2 emitter. On site the channel count would not match its DMX personality.</source>
        <translation>%1 LED del patch envían un canal %2, pero el fixture seleccionado no tiene emisor %2. En la instalación, el número de canales no coincidiría con su modo DMX.</translation>
    </message>
    <message>
        <source>The selected fixture has no RGB emitters; the patch's R/G/B channels drive nothing.</source>
        <translation>El fixture seleccionado no tiene emisores RGB; los canales R/G/B del patch no controlan nada.</translation>
    </message>
    <message>
        <source>%1 LEDs are patched RGB-only: the fixture's W chips stay dark (3-ch personality without Smart White).</source>
        <translation>%1 LED están patcheados solo como RGB: los chips W del fixture quedan apagados (modo de 3 canales sin Smart White).</translation>
    </message>
    <message>
        <source>%1 LEDs are patched RGB-only: the fixture derives W internally (%2).</source>
        <translation>%1 LED están patcheados solo como RGB: el fixture deriva W internamente (%2).</translation>
    </message>
    <message>
        <source>Longest run is %1 m per feed, above the %2 m single-feed limit: blue and green fade first and the far end shifts towards red. Inject power.</source>
        <translation>El tramo más largo es de %1 m por alimentación, por encima del límite de %2 m con una sola alimentación: el azul y el verde se atenúan primero y el extremo lejano vira hacia el rojo. Inyecte alimentación.</translation>
    </message>
    <message>
        <source>Longest data line has %1 px: the IC chain refreshes at only %2 fps.</source>
        <translation>La línea de datos más larga tiene %1 px: la cadena de IC se refresca a solo %2 fps.</translation>
    </message>
    <message>
        <source>A fixture run has %1 px; the manufacturer allows %2 px per line / power supply.</source>
        <translation>Un tramo de fixtures tiene %1 px; el fabricante permite %2 px por línea / fuente de alimentación.</translation>
    </message>
    <message>
        <source>Ambient %1 °C is above the fixture's %2 °C rating: thermal derating is active.</source>
        <translation>La temperatura ambiente de %1 °C supera los %2 °C nominales del fixture: la reducción térmica de potencia está activa.</translation>
    </message>
</context>
<context>
    <name>LeftoverSweep</name>
    <message>
        <source>What an interrupted write left could not be removed: %1 (%2)</source>
        <translation>No se pudo eliminar lo que dejó una escritura interrumpida: %1 (%2)</translation>
    </message>
    <message>
        <source>What interrupted writes left could not be removed: %1 (%2), and %3 more</source>
        <translation>No se pudo eliminar lo que dejaron escrituras interrumpidas: %1 (%2) y %3 más</translation>
    </message>
    <message>
        <source>it holds entries the program did not write</source>
        <translation>contiene entradas que el programa no escribió</translation>
    </message>
</context>
<context>
    <name>LegacyPatchConverter</name>
    <message>
        <source>Scene item saved with an invalid index (group %1, fixture %2); skipped.</source>
        <translation>Elemento de escena guardado con un índice no válido (grupo %1, fixture %2); omitido.</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 has more than one scene item; the first one was used.</source>
        <translation>El grupo %1 / fixture %2 tiene más de un elemento de escena; se usó el primero.</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 ("%3") holds no Corvane; not converted.</source>
        <translation>El grupo %1 / fixture %2 ("%3") no contiene ningún Corvane; no se convirtió.</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 ("%3") has no scene item; a default frame was made in the top left corner of the scene so that its pixels are kept. Place it where it belongs.</source>
        <translation>El grupo %1 / fixture %2 ("%3") no tiene elemento de escena; se creó un marco predeterminado en la esquina superior izquierda de la escena para conservar sus píxeles. Colóquelo donde corresponda.</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 ("%3") has %4 Z layers and was split into %5 parts; check the part boundaries of fixtures with depth.</source>
        <translation>El grupo %1 / fixture %2 ("%3") tiene %4 capas Z y se dividió en %5 partes; revise los límites de las partes de los fixtures con profundidad.</translation>
    </message>
    <message>
        <source>Scene item (group %1 / fixture %2) matches no fixture; skipped.</source>
        <translation>El elemento de escena (grupo %1 / fixture %2) no corresponde a ningún fixture; omitido.</translation>
    </message>
    <message>
        <source>Pixel count not kept: source %1 LEDs / %2 kinetics, result %3 LEDs / %4 kinetics.</source>
        <translation>No se conservó el número de píxeles: origen %1 LED / %2 cinéticos, resultado %3 LED / %4 cinéticos.</translation>
    </message>
    <message>
        <source>corePatchData is not an array; the file is damaged or is not a patch file.</source>
        <translation>corePatchData no es una matriz; el archivo está dañado o no es un archivo de patch.</translation>
    </message>
</context>
<context>
    <name>LiveWindow</name>
    <message>
        <source>Halvora ILOv2 - Live Output</source>
        <translation>Halvora ILOv2 - Salida en vivo</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message>
        <source>Halvora Network Log (*.hlog);;Wireshark capture (*.pcapng);;Comma separated values (*.csv);;Plain text (*.txt)</source>
        <translation>Registro de red de Halvora (*.hlog);;Captura de Wireshark (*.pcapng);;Valores separados por comas (*.csv);;Texto sin formato (*.txt)</translation>
    </message>
    <message>
        <source>File is too short to be a Halvora network log.</source>
        <translation>El archivo es demasiado corto para ser un registro de red de Halvora.</translation>
    </message>
    <message>
        <source>This is not a Halvora network log file.</source>
        <translation>No es un archivo de registro de red de Halvora.</translation>
    </message>
    <message>
        <source>This log was written by a different version of Halvora ILO (file format %1, record size %2; this build expects %3 / %4).</source>
        <translation>Este registro lo escribió otra versión de Halvora ILO (formato de archivo %1, tamaño de registro %2; esta versión espera %3 / %4).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(◕‿◕) Halvora Ilo - V2.1 (beta)</source>
        <translation>(◕‿◕) Halvora Ilo - V2.1 (beta)</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Grupo 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Pestaña 2</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Añadir a la lista</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Guardar </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As </source>
        <translation>Guardar como </translation>
    </message>
    <message>
        <source>Remove 
 from List</source>
        <translation>Quitar
de la lista</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Tablero de ajedrez</translation>
    </message>
    <message>
        <source>Circle Expand</source>
        <translation>Expansión circular</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fundido cruzado</translation>
    </message>
    <message>
        <source>Diamond Wipe</source>
        <translation>Barrido en diamante</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Disolución</translation>
    </message>
    <message>
        <source>Horizontal Strips</source>
        <translation>Franjas horizontales</translation>
    </message>
    <message>
        <source>Page Curl</source>
        <translation>Pasar página</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelado</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Deslizamiento</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Remolino</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Color Palette</source>
        <translation>Paleta de colores</translation>
    </message>
    <message>
        <source>Enhancement</source>
        <translation>Mejora</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medios</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Patch Editor</source>
        <translation>Editor de patch</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation>Nuevo patch</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Añadir vídeo</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Add Animation</source>
        <translation>Añadir animación</translation>
    </message>
    <message>
        <source>Open Patch</source>
        <translation>Abrir patch</translation>
    </message>
    <message>
        <source>Save Patch</source>
        <translation>Guardar patch</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Art-Net Configuration</source>
        <translation>Configuración de Art-Net</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>Administrador de dispositivos</translation>
    </message>
    <message>
        <source>Network Log</source>
        <translation>Registro de red</translation>
    </message>
    <message>
        <source>Inspect Art-Net traffic and see why packets were not sent</source>
        <translation>Inspeccionar el tráfico Art-Net y ver por qué no se enviaron paquetes</translation>
    </message>
    <message>
        <source>Enable Auto Start</source>
        <translation>Activar inicio automático</translation>
    </message>
    <message>
        <source>Disable Auto Start</source>
        <translation>Desactivar inicio automático</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Gestor de proyectos</translation>
    </message>
    <message>
        <source>Open the welcome screen to create, open or switch projects</source>
        <translation>Abrir la pantalla de bienvenida para crear, abrir o cambiar de proyecto</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Frame Edit</source>
        <translation>Editar fotograma</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>White Conf.</source>
        <translation>Conf. de blanco</translation>
    </message>
    <message>
        <source>The language files for %1 are missing from this build.</source>
        <translation>Faltan en esta compilación los archivos de idioma de %1.</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>Screen recording failed.
%1</source>
        <translation>La grabación de pantalla ha fallado.
%1</translation>
    </message>
    <message>
        <source>Live Screen</source>
        <translation>Pantalla en vivo</translation>
    </message>
    <message>
        <source>Stop Live Screen</source>
        <translation>Detener Pantalla en vivo</translation>
    </message>
    <message>
        <source>Please select a Group and a Scene first.</source>
        <translation>Seleccione primero un grupo y una escena.</translation>
    </message>
    <message>
        <source>The recorded file could not be found:
%1</source>
        <translation>No se encontró el archivo grabado:
%1</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; nothing was changed. Please try again.</source>
        <translation>La salida está ocupada y no se pausó a tiempo; no se ha cambiado nada. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Select Image Source</source>
        <translation>Seleccionar fuente de imagen</translation>
    </message>
    <message>
        <source>Select Video Source</source>
        <translation>Seleccionar fuente de vídeo</translation>
    </message>
    <message>
        <source>Source '%1' added successfully.</source>
        <translation>Fuente «%1» añadida correctamente.</translation>
    </message>
    <message>
        <source>Save Patch As</source>
        <translation>Guardar patch como</translation>
    </message>
    <message>
        <source>HPatch Files (*.hpatch)</source>
        <translation>Archivos HPatch (*.hpatch)</translation>
    </message>
    <message>
        <source>New Patch Project</source>
        <translation>Nuevo proyecto de patch</translation>
    </message>
    <message>
        <source>Open Animation</source>
        <translation>Abrir animación</translation>
    </message>
    <message>
        <source>Halvora Ilo Animation (*.hnm *.hanim)</source>
        <translation>Animación de Halvora Ilo (*.hnm *.hanim)</translation>
    </message>
    <message>
        <source>Save Animation As</source>
        <translation>Guardar animación como</translation>
    </message>
    <message>
        <source>Halvora Ilo Animation (*.hnm)</source>
        <translation>Animación de Halvora Ilo (*.hnm)</translation>
    </message>
    <message>
        <source>Add Source</source>
        <translation>Añadir fuente</translation>
    </message>
    <message>
        <source>Open Media Source</source>
        <translation>Abrir fuente multimedia</translation>
    </message>
    <message>
        <source>Select Project Location</source>
        <translation>Seleccionar ubicación del proyecto</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Enter a name for the new project:</source>
        <translation>Introduzca un nombre para el nuevo proyecto:</translation>
    </message>
    <message>
        <source>Invalid project name: %1</source>
        <translation>Nombre de proyecto no válido: %1</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Halvora Project (*.hproj)</source>
        <translation>Proyecto de Halvora (*.hproj)</translation>
    </message>
    <message>
        <source>Folder / file base name:</source>
        <translation>Nombre base de carpeta / archivo:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current project?</source>
        <translation>¿Desea guardar los cambios del proyecto actual?</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>The folder %1 already holds a project named %2. Replace it with a new, empty project?</source>
        <translation>La carpeta %1 ya contiene un proyecto llamado %2. ¿Reemplazarlo por un proyecto nuevo y vacío?</translation>
    </message>
    <message>
        <source>Period Planner</source>
        <translation>Planificador de periodos</translation>
    </message>
    <message>
        <source>Live Screen is on
Click to stop it (the red square in the frame stops it too).</source>
        <translation>Pantalla en vivo activa
Haga clic para detenerla (el cuadrado rojo del marco también la detiene).</translation>
    </message>
    <message>
        <source>Live Screen
Opens a green frame on the screen and mirrors its inside live
into the left panel of the selected scene.</source>
        <translation>Pantalla en vivo
Abre un marco verde en la pantalla y refleja su interior en directo
en el panel izquierdo de la escena seleccionada.</translation>
    </message>
    <message>
        <source>The patch editor is still loading a patch; nothing was changed. Please try again when it has finished.</source>
        <translation>El editor de patch todavía está cargando un patch; no se ha cambiado nada. Inténtelo de nuevo cuando haya terminado.</translation>
    </message>
    <message>
        <source>No autosaved patch is available.</source>
        <translation>No hay ningún patch guardado automáticamente.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>The current patch will be saved and closed.
Are you sure you want to continue?</source>
        <translation>El patch actual se guardará y se cerrará.
¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>There is no animation data to save.</source>
        <translation>No hay datos de animación que guardar.</translation>
    </message>
    <message>
        <source>Project saved: %1</source>
        <translation>Proyecto guardado: %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Trasera</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Hide
Background</source>
        <translation>Ocultar
fondo</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Todos los grupos</translation>
    </message>
    <message>
        <source> Art-Net </source>
        <translation> Art-Net </translation>
    </message>
    <message>
        <source>Please select a group and a scene first.</source>
        <translation>Seleccione primero un grupo y una escena.</translation>
    </message>
    <message>
        <source>Select an animation to add to the list.</source>
        <translation>Seleccione una animación para añadirla a la lista.</translation>
    </message>
    <message>
        <source>Animation Name</source>
        <translation>Nombre de la animación</translation>
    </message>
    <message>
        <source>Enter a name for the animation:</source>
        <translation>Introduzca un nombre para la animación:</translation>
    </message>
    <message>
        <source>Please select an animation to remove.</source>
        <translation>Seleccione una animación para quitarla.</translation>
    </message>
    <message>
        <source>Root animations cannot be removed.</source>
        <translation>Las animaciones base no se pueden quitar.</translation>
    </message>
    <message>
        <source>The renderer is busy. Please try saving again.</source>
        <translation>El renderizador está ocupado. Vuelva a intentar guardar.</translation>
    </message>
    <message>
        <source>Please select an animation to save.</source>
        <translation>Seleccione una animación para guardarla.</translation>
    </message>
    <message>
        <source>Animation loaded successfully.</source>
        <translation>Animación cargada.</translation>
    </message>
    <message>
        <source>The file belongs to the animation "%1"; it is not overwritten. Please choose another file name.</source>
        <translation>El archivo pertenece a la animación «%1»; no se sobrescribe. Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>Animation saved successfully.</source>
        <translation>Animación guardada.</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Confirmar guardado</translation>
    </message>
    <message>
        <source>This will overwrite the existing file. Are you sure?</source>
        <translation>Se sobrescribirá el archivo existente. ¿Continuar?</translation>
    </message>
    <message>
        <source>Maximum 100 scenes allowed for performance reasons.</source>
        <translation>Por motivos de rendimiento se permiten como máximo 100 escenas.</translation>
    </message>
    <message>
        <source>✔ Enable Auto Start</source>
        <translation>✔ Activar inicio automático</translation>
    </message>
    <message>
        <source>✔ Disable Auto Start</source>
        <translation>✔ Desactivar inicio automático</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>The file belongs to another animation.</source>
        <translation>El archivo pertenece a otra animación.</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Guardar animación</translation>
    </message>
    <message>
        <source>The animation could not be saved.</source>
        <translation>No se pudo guardar la animación.</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation>No se pudo guardar el proyecto.</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>The patch editor is not available.</source>
        <translation>El editor de patch no está disponible.</translation>
    </message>
    <message>
        <source>A patch is being loaded.</source>
        <translation>Se está cargando un patch.</translation>
    </message>
    <message>
        <source>The new project could not be created.</source>
        <translation>No se pudo crear el proyecto nuevo.</translation>
    </message>
    <message>
        <source>The project could not be opened.</source>
        <translation>No se pudo abrir el proyecto.</translation>
    </message>
    <message>
        <source>High Channel Load</source>
        <translation>Carga de canales elevada</translation>
    </message>
    <message>
        <source>The channel count in the patch you created is very high.&lt;br&gt;To ensure field compatibility, it is recommended to automatically reduce your FPS setting.</source>
        <translation>El número de canales del patch que ha creado es muy alto.&lt;br&gt;Para asegurar la compatibilidad en campo, se recomienda reducir automáticamente el ajuste de FPS.</translation>
    </message>
    <message>
        <source>Recommended FPS</source>
        <translation>FPS recomendados</translation>
    </message>
    <message>
        <source>current:</source>
        <translation>actual:</translation>
    </message>
    <message>
        <source>Do you confirm?</source>
        <translation>¿Lo confirma?</translation>
    </message>
    <message>
        <source>Target controller</source>
        <translation>Controlador de destino</translation>
    </message>
    <message>
        <source>Universes on it</source>
        <translation>Universos en él</translation>
    </message>
    <message>
        <source>Heaviest universe</source>
        <translation>Universo más cargado</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 can.</translation>
    </message>
    <message>
        <source>Channels on it</source>
        <translation>Canales en él</translation>
    </message>
    <message>
        <source>%1 ch total</source>
        <translation>%1 can. en total</translation>
    </message>
    <message>
        <source>Frame time</source>
        <translation>Tiempo por fotograma</translation>
    </message>
    <message>
        <source>Theoretical max</source>
        <translation>Máximo teórico</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Apply %1 FPS</source>
        <translation>Aplicar %1 FPS</translation>
    </message>
    <message>
        <source>Keep %1 FPS</source>
        <translation>Mantener %1 FPS</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>The patch "%1" replaces the patch of the project "%2".</source>
        <translation>El patch «%1» sustituye al patch del proyecto «%2».</translation>
    </message>
    <message>
        <source>Create Patch, Save Patch and saving the project write it into %1. The file you open is not changed.</source>
        <translation>«Crear patch», «Guardar patch» y guardar el proyecto lo escriben en %1. El archivo que abre no se modifica.</translation>
    </message>
    <message>
        <source>The changes to the project's current patch are saved into the project first.</source>
        <translation>Primero se guardan en el proyecto los cambios del patch actual del proyecto.</translation>
    </message>
    <message>
        <source>The open patch has not been saved.</source>
        <translation>El patch abierto no se ha guardado.</translation>
    </message>
    <message>
        <source>The patch "%1" has changes that are not saved.</source>
        <translation>El patch «%1» tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Do you want to save it before the patch "%1" replaces it?</source>
        <translation>¿Desea guardarlo antes de que el patch «%1» lo sustituya?</translation>
    </message>
    <message>
        <source>The animation "%1" has changes that are not saved in a file.</source>
        <translation>La animación «%1» tiene cambios que no están guardados en ningún archivo.</translation>
    </message>
    <message>
        <source>The file "%1" replaces them. Do you want to save them first?</source>
        <translation>El archivo «%1» los sustituye. ¿Desea guardarlos primero?</translation>
    </message>
    <message>
        <source>Screen Recorder (Left Side)</source>
        <translation>Grabador de pantalla (lado izquierdo)</translation>
    </message>
    <message>
        <source>Records a snapshot or a video of the screen as a new preset on the left side of the selected scene.</source>
        <translation>Graba una captura o un vídeo de la pantalla como un nuevo preset en el lado izquierdo de la escena seleccionada.</translation>
    </message>
    <message>
        <source>Screen Recorder (Right Side)</source>
        <translation>Grabador de pantalla (lado derecho)</translation>
    </message>
    <message>
        <source>Records a snapshot or a video of the screen as a new preset on the right side of the selected scene.</source>
        <translation>Graba una captura o un vídeo de la pantalla como un nuevo preset en el lado derecho de la escena seleccionada.</translation>
    </message>
    <message>
        <source>Halvora ILO goes on in %1, at the next start as well.</source>
        <translation>Halvora ILO sigue en %1, también en el próximo inicio.</translation>
    </message>
    <message>
        <source>From its next start, Halvora ILO speaks %1.

Until it is restarted, every window, message and question stays in %2, so that no window mixes two languages.</source>
        <translation>A partir del próximo inicio, Halvora ILO usará el idioma %1.

Hasta que se reinicie, todas las ventanas, mensajes y preguntas siguen en %2, para que ninguna ventana mezcle dos idiomas.</translation>
    </message>
    <message>
        <source>The folder %1 already holds a project named %2. Replace it with this project?</source>
        <translation>La carpeta %1 ya contiene un proyecto llamado %2. ¿Reemplazarlo por este proyecto?</translation>
    </message>
    <message>
        <source>Load Last AutoSaved Patch</source>
        <translation>Cargar el último patch guardado automáticamente</translation>
    </message>
    <message>
        <source>automatic scene shifting was switched off</source>
        <translation>se desactivó el cambio automático de escena</translation>
    </message>
    <message>
        <source>Export Running</source>
        <translation>Exportación en curso</translation>
    </message>
    <message>
        <source>A playlist export is still running.</source>
        <translation>Todavía se está exportando una lista de reproducción.</translation>
    </message>
    <message>
        <source>Closing Halvora ILO cancels the export, as its Cancel button does. Do you want to cancel it and close?</source>
        <translation>Al cerrar Halvora ILO se cancela la exportación, como lo hace su botón Cancelar. ¿Desea cancelarla y cerrar?</translation>
    </message>
    <message>
        <source>Create Patch rebuilt the groups and their scenes</source>
        <translation>«Crear patch» reconstruyó los grupos y sus escenas</translation>
    </message>
    <message>
        <source>another project took the place of the open one (New or Open Project)</source>
        <translation>otro proyecto sustituyó al abierto (Nuevo o Abrir proyecto)</translation>
    </message>
    <message>
        <source>The animation was loaded, but its picture cannot be shown: %1</source>
        <translation>La animación se ha cargado, pero su imagen no se puede mostrar: %1</translation>
    </message>
    <message>
        <source>Saving was cancelled; the project is as it was.</source>
        <translation>Se canceló el guardado; el proyecto sigue como estaba.</translation>
    </message>
    <message>
        <source>The show could not be kept for the next automatic start: %1</source>
        <translation>No se pudo guardar el espectáculo para el próximo inicio automático: %1</translation>
    </message>
    <message>
        <source>Listening on every address, port %1.</source>
        <translation>Escuchando en todas las direcciones, puerto %1.</translation>
    </message>
    <message>
        <source>Listening on %1 only, port %2.</source>
        <translation>Escuchando solo en %1, puerto %2.</translation>
    </message>
    <message>
        <source>Remote control is off: no port is open.</source>
        <translation>El control remoto está desactivado: no hay ningún puerto abierto.</translation>
    </message>
    <message>
        <source>Not listening: port %1 could not be opened (%2).</source>
        <translation>Sin escucha: no se pudo abrir el puerto %1 (%2).</translation>
    </message>
    <message>
        <source>Not listening: the adapter %1 is not present.</source>
        <translation>Sin escucha: el adaptador %1 no está presente.</translation>
    </message>
    <message>
        <source>A schedule plays: the live scenes are not on the output.</source>
        <translation>Se reproduce una programación: las escenas en vivo no están en la salida.</translation>
    </message>
    <message>
        <source>A schedule plays "%1": the live scenes are not on the output.</source>
        <translation>Una programación reproduce «%1»: las escenas en vivo no están en la salida.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>The copy for the next automatic start could not be written: %1</source>
        <translation>No se pudo escribir la copia para el próximo inicio automático: %1</translation>
    </message>
    <message>
        <source>The next automatic start opens the earlier copy, without what changed since.</source>
        <translation>El próximo inicio automático abrirá la copia anterior, sin lo que ha cambiado desde entonces.</translation>
    </message>
    <message>
        <source>There is no earlier copy: the next automatic start opens no project.</source>
        <translation>No hay ninguna copia anterior: el próximo inicio automático no abrirá ningún proyecto.</translation>
    </message>
    <message>
        <source>Files Not Written</source>
        <translation>Archivos no escritos</translation>
    </message>
    <message>
        <source>Halvora ILO could not write these files of its own as it closed:</source>
        <translation>Halvora ILO no pudo escribir estos archivos propios al cerrarse:</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Archivos de imagen (%1)</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>Archivos de vídeo (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>All Media Files (%1);;Image Files (%2);;Video Files (%3);;All Files (*)</source>
        <translation>Todos los archivos multimedia (%1);;Archivos de imagen (%2);;Archivos de vídeo (%3);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Another save is still running.</source>
        <translation>Todavía se está realizando otro guardado.</translation>
    </message>
    <message>
        <source>Messages dropped because they came faster than they can be applied (the newest value of each setting is applied once a frame): %1.</source>
        <translation>Mensajes descartados porque llegaron más rápido de lo que se pueden aplicar (el valor más reciente de cada ajuste se aplica una vez por fotograma): %1.</translation>
    </message>
    <message>
        <source>Messages refused from computers off the adapter's network: %1.</source>
        <translation>Mensajes rechazados de equipos fuera de la red del adaptador: %1.</translation>
    </message>
    <message>
        <source>Messages the system dropped before they were read (they came faster than they can be read): %1.</source>
        <translation>Mensajes que el sistema descartó antes de leerlos (llegaron más rápido de lo que se pueden leer): %1.</translation>
    </message>
</context>
<context>
    <name>MediaFile</name>
    <message>
        <source>%1 cannot be played as a video: %2.</source>
        <translation>%1 no se puede reproducir como vídeo: %2.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>no contiene imagen</translation>
    </message>
    <message>
        <source>its pictures do not decode</source>
        <translation>sus imágenes no se pueden decodificar</translation>
    </message>
    <message>
        <source>its pictures do not decode (%1)</source>
        <translation>sus imágenes no se pueden decodificar (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: it cannot be read.</source>
        <translation>%1 no se puede reproducir como sonido: no se puede leer.</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: it cannot be read (%2).</source>
        <translation>%1 no se puede reproducir como sonido: no se puede leer (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: it holds no sound.</source>
        <translation>%1 no se puede reproducir como sonido: no contiene sonido.</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: its sound does not decode.</source>
        <translation>%1 no se puede reproducir como sonido: su sonido no se puede decodificar.</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>The video %1 was not found.</source>
        <translation>No se encontró el vídeo %1.</translation>
    </message>
    <message>
        <source>The sound %1 was not found.</source>
        <translation>No se encontró el sonido %1.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the program plays pictures, videos and sounds, and its name does not say which it is.</source>
        <translation>%1 no se puede añadir: el programa reproduce imágenes, vídeos y sonidos, y su nombre no indica cuál es.</translation>
    </message>
    <message>
        <source>Unsupported file format: .%1</source>
        <translation>Formato de archivo no compatible: .%1</translation>
    </message>
</context>
<context>
    <name>MissingVideoNotice</name>
    <message>
        <source>Video file not found: %1</source>
        <translation>Archivo de vídeo no encontrado: %1</translation>
    </message>
    <message>
        <source>These videos play as black until their files are back in place:</source>
        <translation>Estos vídeos se reproducen en negro hasta que sus archivos vuelvan a su sitio:</translation>
    </message>
    <message>
        <source>Video does not play: %1</source>
        <translation>El vídeo no se reproduce: %1</translation>
    </message>
    <message>
        <source>These videos play as black, as their files cannot be played:</source>
        <translation>Estos vídeos se muestran en negro, porque sus archivos no se pueden reproducir:</translation>
    </message>
</context>
<context>
    <name>NetworkWatchNotice</name>
    <message>
        <source>The Art-Net adapter %1 is not present: the output waits for it.</source>
        <translation>El adaptador Art-Net %1 no está presente: la salida lo espera.</translation>
    </message>
    <message>
        <source>The node %1 now answers at %2; the show still sends to %3.</source>
        <translation>El nodo %1 responde ahora en %2; el espectáculo sigue enviando a %3.</translation>
    </message>
    <message>
        <source>Another controller sends to universe %1 from %2.</source>
        <translation>Otro controlador envía al universo %1 desde %2.</translation>
    </message>
    <message>
        <source>Another controller sends to universe %1: the node at %2 merges its data with the show's.</source>
        <translation>Otro controlador envía al universo %1: el nodo en %2 mezcla sus datos con los del espectáculo.</translation>
    </message>
    <message>
        <source>(%1 more in the tool tip)</source>
        <translation>(%1 más en la información emergente)</translation>
    </message>
</context>
<context>
    <name>NightConversionDialog</name>
    <message>
        <source>Night Cycle Conversion</source>
        <translation>Conversión a ciclo nocturno</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Fast  -  matches the simulation background (recommended)</source>
        <translation>Rápida  -  coincide con el fondo de la simulación (recomendado)</translation>
    </message>
    <message>
        <source>Native  -  full source resolution, archival quality (slower)</source>
        <translation>Nativa  -  resolución de origen completa, calidad de archivo (más lenta)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelling, please wait...</source>
        <translation>Cancelando, espere...</translation>
    </message>
    <message>
        <source>Generate a 12-hour night cycle for:
%1</source>
        <translation>Generar un ciclo nocturno de 12 horas para:
%1</translation>
    </message>
    <message>
        <source>First-time setup: about %1 of AI models will be downloaded.
This happens only once and requires an internet connection.</source>
        <translation>Configuración inicial: se descargarán unos %1 de modelos de IA.
Esto solo ocurre una vez y requiere conexión a Internet.</translation>
    </message>
    <message>
        <source>Download &amp;&amp; Start</source>
        <translation>Descargar &amp;&amp; iniciar</translation>
    </message>
    <message>
        <source>Estimated time: %1</source>
        <translation>Tiempo estimado: %1</translation>
    </message>
    <message>
        <source>about %1 s</source>
        <translation>unos %1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>about %1 min</source>
        <translation>unos %1 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>about %1 h</source>
        <translation>unas %1 h</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
</context>
<context>
    <name>NightConverterDialog</name>
    <message>
        <source>Image Adjuster</source>
        <translation>Ajustador de imagen</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Ruta de la imagen:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Image Adjustments</source>
        <translation>Ajustes de imagen</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation>Seleccione una imagen.</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Use This Image</source>
        <translation>Usar esta imagen</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Archivos de imagen (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>No se pudo cargar la imagen.</translation>
    </message>
    <message>
        <source>There is no processed image to save.</source>
        <translation>No hay ninguna imagen procesada que guardar.</translation>
    </message>
    <message>
        <source>The processed image could not be saved:</source>
        <translation>No se pudo guardar la imagen procesada:</translation>
    </message>
    <message>
        <source>There is no processed image to export.</source>
        <translation>No hay ninguna imagen procesada que exportar.</translation>
    </message>
    <message>
        <source>Save Image at Original Scale</source>
        <translation>Guardar imagen a escala original</translation>
    </message>
    <message>
        <source>Image File (*.%1)</source>
        <translation>Archivo de imagen (*.%1)</translation>
    </message>
    <message>
        <source>An error occurred while saving the file. Check the write permissions.</source>
        <translation>Se produjo un error al guardar el archivo. Compruebe los permisos de escritura.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>The image was exported:</source>
        <translation>La imagen se ha exportado:</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>No se pudo abrir la imagen.</translation>
    </message>
</context>
<context>
    <name>NightCycleController</name>
    <message>
        <source>Night Cycle (AI)</source>
        <translation>Ciclo nocturno (IA)</translation>
    </message>
    <message>
        <source>Internal error: no core.</source>
        <translation>Error interno: no hay núcleo.</translation>
    </message>
    <message>
        <source>Please save or open a project first.
Converted frames are stored in the project's Patch folder.</source>
        <translation>Guarde o abra primero un proyecto.
Los fotogramas convertidos se guardan en la carpeta Patch del proyecto.</translation>
    </message>
    <message>
        <source>No background image in the simulation.</source>
        <translation>No hay imagen de fondo en la simulación.</translation>
    </message>
    <message>
        <source>The night cycle currently supports a single background image.
This patch contains %1 images.</source>
        <translation>El ciclo nocturno admite por ahora una sola imagen de fondo.
Este patch contiene %1 imágenes.</translation>
    </message>
    <message>
        <source>No patch image has been confirmed yet.
Use "Add Image" in the Patch window first.</source>
        <translation>Todavía no se ha confirmado ninguna imagen del patch.
Use primero «Añadir imagen» en la ventana del patch.</translation>
    </message>
    <message>
        <source>The patch image no longer exists:
%1</source>
        <translation>La imagen del patch ya no existe:
%1</translation>
    </message>
    <message>
        <source>Night Cycle</source>
        <translation>Ciclo nocturno</translation>
    </message>
    <message>
        <source>Night Cycle - Update available</source>
        <translation>Ciclo nocturno: actualización disponible</translation>
    </message>
    <message>
        <source>A newer version of the AI service is available (%1).

Update now? Choosing "No" keeps using the installed version.</source>
        <translation>Hay una versión más reciente del servicio de IA (%1).

¿Actualizar ahora? Si elige «No», se seguirá usando la versión instalada.</translation>
    </message>
    <message>
        <source>&lt;b&gt;AI night conversion needs to be installed.&lt;/b&gt;&lt;br&gt;&lt;br&gt;The AI service is not bundled with the installer because of its size. It will be downloaded once and reused afterwards.&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Download size:&amp;nbsp;&amp;nbsp;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Disk space after install:&amp;nbsp;&amp;nbsp;&lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Install folder:&amp;nbsp;&amp;nbsp;%3&lt;br&gt;&lt;br&gt;The AI models themselves (about 1.4-5.7 GB) are downloaded separately on first conversion.&lt;br&gt;&lt;br&gt;Do you want to download it now?</source>
        <translation>&lt;b&gt;Hay que instalar la conversión nocturna con IA.&lt;/b&gt;&lt;br&gt;&lt;br&gt;El servicio de IA no se incluye en el instalador por su tamaño. Se descarga una vez y se reutiliza después.&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Tamaño de descarga:&amp;nbsp;&amp;nbsp;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Espacio en disco tras la instalación:&amp;nbsp;&amp;nbsp;&lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Carpeta de instalación:&amp;nbsp;&amp;nbsp;%3&lt;br&gt;&lt;br&gt;Los modelos de IA (unos 1,4-5,7 GB) se descargan aparte en la primera conversión.&lt;br&gt;&lt;br&gt;¿Desea descargarlo ahora?</translation>
    </message>
    <message>
        <source>Night Cycle - Install AI Service</source>
        <translation>Ciclo nocturno: instalar el servicio de IA</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Preparando la descarga...</translation>
    </message>
    <message>
        <source>AI service installed.</source>
        <translation>Servicio de IA instalado.</translation>
    </message>
    <message>
        <source>Night Cycle - Install failed</source>
        <translation>Ciclo nocturno: error de instalación</translation>
    </message>
    <message>
        <source>Night Cycle - Update failed</source>
        <translation>Ciclo nocturno: error de actualización</translation>
    </message>
    <message>
        <source>The installed AI service could not be removed, so the update was not applied and the previous version is still in use:
%1

A file in that folder is still in use. Close the application, delete the folder manually, and start the conversion again.</source>
        <translation>No se pudo quitar el servicio de IA instalado, por lo que la actualización no se aplicó y se sigue usando la versión anterior:
%1

Un archivo de esa carpeta sigue en uso. Cierre la aplicación, elimine la carpeta manualmente y vuelva a iniciar la conversión.</translation>
    </message>
    <message>
        <source>Night Cycle - Reinstall AI Service</source>
        <translation>Ciclo nocturno: reinstalar el servicio de IA</translation>
    </message>
    <message>
        <source>Delete and reinstall</source>
        <translation>Eliminar y reinstalar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The folder could not be removed:
%1

It may still be in use. Close the application, delete the folder manually, and try again.</source>
        <translation>No se pudo quitar la carpeta:
%1

Es posible que siga en uso. Cierre la aplicación, elimine la carpeta manualmente y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Starting AI service...</source>
        <translation>Iniciando el servicio de IA...</translation>
    </message>
    <message>
        <source>Could not reach the conversion service:
%1</source>
        <translation>No se pudo contactar con el servicio de conversión:
%1</translation>
    </message>
    <message>
        <source>Preparing conversion service...</source>
        <translation>Preparando el servicio de conversión...</translation>
    </message>
    <message>
        <source>Could not start: %1</source>
        <translation>No se pudo iniciar: %1</translation>
    </message>
    <message>
        <source>Downloading %1  -  %2%  (%3 / %4 MB)</source>
        <translation>Descargando %1  -  %2 %  (%3 / %4 MB)</translation>
    </message>
    <message>
        <source>Downloading %1  -  %2%</source>
        <translation>Descargando %1  -  %2 %</translation>
    </message>
    <message>
        <source>Time slot %1 done  (%2 / %3)  -  %4% overall</source>
        <translation>Franja horaria %1 terminada  (%2 / %3)  -  %4 % en total</translation>
    </message>
    <message>
        <source>Processing time slot %1  (%2 / %3)  -  %4% overall</source>
        <translation>Procesando la franja horaria %1  (%2 / %3)  -  %4 % en total</translation>
    </message>
    <message>
        <source>Conversion failed: %1</source>
        <translation>Error de conversión: %1</translation>
    </message>
    <message>
        <source>Saving frames to the project...</source>
        <translation>Guardando los fotogramas en el proyecto...</translation>
    </message>
    <message>
        <source>Frames were saved but could not be loaded from:
%1</source>
        <translation>Los fotogramas se guardaron, pero no se pudieron cargar desde:
%1</translation>
    </message>
    <message>
        <source>Could not save frames: %1</source>
        <translation>No se pudieron guardar los fotogramas: %1</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>En ejecución desde hace %1</translation>
    </message>
    <message>
        <source>  -  no update from the AI service for %1. It may still be working; press Cancel to stop it.</source>
        <translation>  -  sin noticias del servicio de IA desde hace %1. Puede que siga trabajando; pulse Cancelar para detenerlo.</translation>
    </message>
    <message>
        <source>  -  no update from the AI service for %1</source>
        <translation>  -  sin noticias del servicio de IA desde hace %1</translation>
    </message>
    <message>
        <source>Night cycle is ready. 12 frames loaded.</source>
        <translation>El ciclo nocturno está listo. 12 fotogramas cargados.</translation>
    </message>
    <message>
        <source>The frames were saved; the night cycle is switched off.</source>
        <translation>Los fotogramas se han guardado; el ciclo nocturno está desactivado.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>

What you put there yourself stays: %1 files  -  %2 MB.</source>
        <translation>

Lo que usted mismo puso ahí se conserva: %1 archivos  -  %2 MB.</translation>
    </message>
    <message>
        <source>The existing AI service files must be removed before the new version can be installed.

The AI service's files to be deleted from:
%1

%2 files  -  %3 MB%4

This cannot be undone. The new package (%5) will then be downloaded.</source>
        <translation>Hay que quitar los archivos actuales del servicio de IA antes de instalar la nueva versión.

Archivos del servicio de IA que se eliminarán de:
%1

%2 archivos  -  %3 MB%4

Esta acción no se puede deshacer. Después se descargará el nuevo paquete (%5).</translation>
    </message>
</context>
<context>
    <name>OffsetResizeDialog</name>
    <message>
        <source>Offset / Resize</source>
        <translation>Desplazar / redimensionar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OlderCopyNotice</name>
    <message>
        <source>Auto start opened an older copy of the show: %1 was saved later, on %2.</source>
        <translation>El inicio automático abrió una copia anterior del espectáculo: %1 se guardó después, el %2.</translation>
    </message>
    <message>
        <source>The show was copied for the next automatic start before its project was last saved:
%1
Open that project to play it as saved; while auto start is on, it is kept for the next start.</source>
        <translation>El espectáculo se copió para el próximo inicio automático antes de que su proyecto se guardara por última vez:
%1
Abra ese proyecto para reproducirlo tal como se guardó; mientras el inicio automático esté activado, se guarda para el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>OpenWindow</name>
    <message>
        <source>version: %1</source>
        <translation>versión: %1</translation>
    </message>
    <message>
        <source>Welcome to Halvora ILO</source>
        <translation>Bienvenido a Halvora ILO</translation>
    </message>
    <message>
        <source>HALVORA ILO</source>
        <translation>HALVORA ILO</translation>
    </message>
    <message>
        <source>   New</source>
        <translation>   Nuevo</translation>
    </message>
    <message>
        <source>  Open</source>
        <translation>  Abrir</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Nombre del proyecto:</translation>
    </message>
    <message>
        <source>Project Folder:  </source>
        <translation>Carpeta del proyecto:  </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>.hproj</source>
        <translation>.hproj</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>Proyectos recientes</translation>
    </message>
    <message>
        <source>Preparing for update...</source>
        <translation>Preparando la actualización...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>✔ Disable Auto Start</source>
        <translation>✔ Desactivar inicio automático</translation>
    </message>
    <message>
        <source>Enable Auto Start</source>
        <translation>Activar inicio automático</translation>
    </message>
    <message>
        <source>Project Not Found</source>
        <translation>Proyecto no encontrado</translation>
    </message>
    <message>
        <source>The selected project file could not be found or has been moved.</source>
        <translation>No se encontró el archivo de proyecto seleccionado o se ha movido.</translation>
    </message>
    <message>
        <source>Should this entry be removed from the recent projects list?</source>
        <translation>¿Quitar esta entrada de la lista de proyectos recientes?</translation>
    </message>
    <message>
        <source>Open Halvora Project File</source>
        <translation>Abrir archivo de proyecto de Halvora</translation>
    </message>
    <message>
        <source>Halvora Files (*.hproj)</source>
        <translation>Archivos de Halvora (*.hproj)</translation>
    </message>
    <message>
        <source>Project Directory</source>
        <translation>Carpeta del proyecto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not create project directory: </source>
        <translation>No se pudo crear la carpeta del proyecto: </translation>
    </message>
    <message>
        <source>✔ Enable Auto Start</source>
        <translation>✔ Activar inicio automático</translation>
    </message>
    <message>
        <source>Disable Auto Start</source>
        <translation>Desactivar inicio automático</translation>
    </message>
    <message>
        <source>Invalid Project Name!</source>
        <translation>¡Nombre de proyecto no válido!</translation>
    </message>
    <message>
        <source>Empty Directory!</source>
        <translation>¡Carpeta vacía!</translation>
    </message>
    <message>
        <source>Directory is not found!</source>
        <translation>¡No se encuentra la carpeta!</translation>
    </message>
    <message>
        <source>Halvora ILO Update</source>
        <translation>Actualización de Halvora ILO</translation>
    </message>
    <message>
        <source>Details are written to:</source>
        <translation>Los detalles se escriben en:</translation>
    </message>
    <message>
        <source>There is a new available version! Do you want to update?</source>
        <translation>¡Hay una nueva versión disponible! ¿Desea actualizar?</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Installed version: %1</source>
        <translation>Versión instalada: %1</translation>
    </message>
    <message>
        <source>Published version: %1</source>
        <translation>Versión publicada: %1</translation>
    </message>
    <message>
        <source>Halvora ILO is up to date.</source>
        <translation>Halvora ILO está actualizado.</translation>
    </message>
    <message>
        <source>This build is newer than the published version.</source>
        <translation>Esta compilación es más reciente que la versión publicada.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>No se pudo contactar con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>A new version of Halvora ILO is available.</source>
        <translation>Hay una nueva versión de Halvora ILO disponible.</translation>
    </message>
    <message>
        <source>Available version: %1</source>
        <translation>Versión disponible: %1</translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>¿Desea actualizar?</translation>
    </message>
    <message>
        <source>Your show keeps running. Nothing changes until you choose to update.</source>
        <translation>Su show sigue en marcha. No cambia nada hasta que decida actualizar.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Update...</source>
        <translation>Actualizar...</translation>
    </message>
    <message>
        <source>Halvora ILO will close to install the update.</source>
        <translation>Halvora ILO se cerrará para instalar la actualización.</translation>
    </message>
    <message>
        <source>Auto Start project</source>
        <translation>Proyecto de inicio automático</translation>
    </message>
    <message>
        <source>Untitled project</source>
        <translation>Proyecto sin título</translation>
    </message>
    <message>
        <source>The open project %1 will be saved first. Then Halvora ILO closes and the updater starts.</source>
        <translation>Primero se guardará el proyecto abierto %1. Después Halvora ILO se cierra y se inicia el actualizador.</translation>
    </message>
    <message>
        <source>Output (Art-Net, playback, schedules) stops until Halvora ILO starts again.</source>
        <translation>La salida (Art-Net, reproducción, programaciones) se detiene hasta que Halvora ILO se vuelva a iniciar.</translation>
    </message>
    <message>
        <source>Do you want to save the project and update now?</source>
        <translation>¿Desea guardar el proyecto y actualizar ahora?</translation>
    </message>
    <message>
        <source>Save and Update</source>
        <translation>Guardar y actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Halvora ILO closes and the updater starts.</source>
        <translation>Halvora ILO se cierra y se inicia el actualizador.</translation>
    </message>
    <message>
        <source>Do you want to update now?</source>
        <translation>¿Desea actualizar ahora?</translation>
    </message>
    <message>
        <source>Close and Update</source>
        <translation>Cerrar y actualizar</translation>
    </message>
    <message>
        <source>The project could not be saved, so the update was cancelled. Nothing was closed.</source>
        <translation>No se pudo guardar el proyecto, así que se canceló la actualización. No se ha cerrado nada.</translation>
    </message>
    <message>
        <source>Internet connection could not be established! Please check your connection and try again.</source>
        <translation>¡No se pudo establecer la conexión a Internet! Compruebe su conexión y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Administrator confirmation required</source>
        <translation>Se requiere confirmación de administrador</translation>
    </message>
    <message>
        <source>Halvora ILO is installed in a protected folder.</source>
        <translation>Halvora ILO está instalado en una carpeta protegida.</translation>
    </message>
    <message>
        <source>Installing this update will ask Windows for a one-time administrator confirmation. Halvora ILO itself does not need to run as administrator otherwise.

Continue?</source>
        <translation>Al instalar esta actualización, el sistema pedirá una única confirmación de administrador. Por lo demás, Halvora ILO no necesita ejecutarse como administrador.

¿Continuar?</translation>
    </message>
    <message>
        <source>The update could not be started. Check the internet connection and try again.</source>
        <translation>No se pudo iniciar la actualización. Compruebe la conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>An error occurred while loading the project file.</source>
        <translation>Se produjo un error al cargar el archivo de proyecto.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>The folder %1 does not exist yet. Do you want to create it?</source>
        <translation>La carpeta %1 aún no existe. ¿Desea crearla?</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>No se pudo crear la carpeta.</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>No hay ningún servidor de actualizaciones configurado, por lo que no se pueden buscar actualizaciones.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>This is a folder, not a project file.</source>
        <translation>Es una carpeta, no un archivo de proyecto.</translation>
    </message>
    <message>
        <source>Only project files (.hproj) are opened at start. Open patch, playlist and animation files in their editors.</source>
        <translation>Al iniciar solo se abren archivos de proyecto (.hproj). Abra los archivos de patch, lista de reproducción y animación en sus editores.</translation>
    </message>
    <message>
        <source>Only one project is opened at a time: the first one named.</source>
        <translation>Solo se abre un proyecto a la vez: el primero indicado.</translation>
    </message>
    <message>
        <source>Files Not Opened</source>
        <translation>Archivos no abiertos</translation>
    </message>
    <message>
        <source>These files named on the command line were not opened.</source>
        <translation>Estos archivos indicados en la línea de comandos no se abrieron.</translation>
    </message>
    <message>
        <source>The project could not be saved, so Halvora ILO stays open. Save the project in another place, then close Halvora ILO to let the update finish.</source>
        <translation>No se pudo guardar el proyecto, por lo que Halvora ILO sigue abierto. Guarde el proyecto en otra ubicación y cierre Halvora ILO para que la actualización termine.</translation>
    </message>
    <message>
        <source>Auto-Start Error</source>
        <translation>Error de inicio automático</translation>
    </message>
    <message>
        <source>The auto-start project is corrupt or unreadable. The program will start normally.</source>
        <translation>El proyecto de inicio automático está dañado o no se puede leer. El programa se iniciará con normalidad.</translation>
    </message>
    <message>
        <source>The auto start setting could not be saved.</source>
        <translation>No se pudo guardar el ajuste de inicio automático.</translation>
    </message>
    <message>
        <source>Auto start found no show to open. Open or create a project: while auto start is on, it is kept for the next start.</source>
        <translation>El inicio automático no encontró ningún espectáculo que abrir. Abra o cree un proyecto: mientras el inicio automático esté activado, se guarda para el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Patch AutoSave</source>
        <translation>Guardado automático del patch</translation>
    </message>
    <message>
        <source>Automatically save a recovery checkpoint</source>
        <translation>Guardar automáticamente un punto de recuperación</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Load Last AutoSaved Patch</source>
        <translation>Cargar el último patch guardado automáticamente</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>The checkpoint is only offered automatically after an unexpected shutdown. When you close the patch editor yourself, nothing is restored unless you load it from here.</source>
        <translation>El punto de recuperación solo se ofrece automáticamente tras un cierre inesperado. Si cierra usted mismo el editor de patch, no se restaura nada salvo que lo cargue desde aquí.</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Corvane Channel Limit</source>
        <translation>Límite de canales por Corvane</translation>
    </message>
    <message>
        <source> channels</source>
        <translation> canales</translation>
    </message>
    <message>
        <source>Warn above</source>
        <translation>Avisar por encima de</translation>
    </message>
    <message>
        <source>When a fixture would push a corvane past this many channels, Halvora ILO asks what to do before creating it. You can add it anyway, move the overflow into a new corvane automatically, or cancel and choose a target yourself.

This is a warning threshold, not a hard limit.</source>
        <translation>Cuando un fixture fuera a llevar un Corvane por encima de esta cantidad de canales, Halvora ILO pregunta qué hacer antes de crearlo. Puede añadirlo de todos modos, pasar el excedente automáticamente a un Corvane nuevo o cancelar y elegir usted el destino.

Es un umbral de aviso, no un límite estricto.</translation>
    </message>
    <message>
        <source>No autosaved patch is available.</source>
        <translation>No hay ningún patch guardado automáticamente.</translation>
    </message>
    <message>
        <source>Last autosave: %1
%2</source>
        <translation>Último guardado automático: %1
%2</translation>
    </message>
    <message>
        <source>Plain Art-Net (output device "Art-Net") carries at most 512 channels per corvane, because a standard node takes one universe: its patches ask above 512 channels even when this value is higher, and a corvane kept above 512 sends only its first 512 channels. This value sets a lower limit for plain Art-Net, and the limit for the other output devices.</source>
        <translation>Art-Net puro (dispositivo de salida «Art-Net») transporta como máximo 512 canales por Corvane, porque un nodo estándar admite un universo: sus patches preguntan por encima de 512 canales aunque este valor sea mayor, y un Corvane que quede por encima de 512 solo envía sus primeros 512 canales. Este valor fija un límite menor para Art-Net puro y el límite para los demás dispositivos de salida.</translation>
    </message>
    <message>
        <source>While auto start is on, the show that the next start opens is saved at this interval too.</source>
        <translation>Mientras el inicio automático esté activado, el espectáculo que abrirá el próximo inicio también se guarda con este intervalo.</translation>
    </message>
    <message>
        <source>Remote Control (OSC)</source>
        <translation>Control remoto (OSC)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Every address</source>
        <translation>Todas las direcciones</translation>
    </message>
    <message>
        <source>Only %1 (%2)</source>
        <translation>Solo %1 (%2)</translation>
    </message>
    <message>
        <source>Only %1 (%2), not present now</source>
        <translation>Solo %1 (%2), ahora no presente</translation>
    </message>
    <message>
        <source>Listen on UDP port %1:</source>
        <translation>Escuchar en el puerto UDP %1:</translation>
    </message>
    <message>
        <source>Every computer that reaches a listening address can change the show by OSC. Choose one adapter to take messages only from its network (the loopback adapter: only from this computer), or turn remote control off. Every value it sends is kept within what the settings windows offer.</source>
        <translation>Cualquier ordenador que alcance una dirección de escucha puede cambiar el espectáculo por OSC. Elija un adaptador para aceptar mensajes solo de su red (el adaptador de bucle invertido: solo de este ordenador) o desactive el control remoto. Cada valor que envíe se mantiene dentro de lo que ofrecen las ventanas de ajustes.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>The list of recent projects</source>
        <translation>La lista de proyectos recientes</translation>
    </message>
    <message>
        <source>The settings</source>
        <translation>La configuración</translation>
    </message>
    <message>
        <source>The patch editor's recovery copy</source>
        <translation>La copia de recuperación del editor de patch</translation>
    </message>
    <message>
        <source>The AutoSave copy of the project</source>
        <translation>La copia AutoSave del proyecto</translation>
    </message>
    <message>
        <source>%1 could not be written: %2 (%3). It stays as it was.</source>
        <translation>%1 no se pudo escribir: %2 (%3). Se queda como estaba.</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>acceso denegado</translation>
    </message>
</context>
<context>
    <name>PacketFilter</name>
    <message>
        <source>source or destination</source>
        <translation>origen o destino</translation>
    </message>
    <message>
        <source>Connectives:</source>
        <translation>Conectores:</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>Operadores:</translation>
    </message>
    <message>
        <source>A word typed without a field name is searched for in the Info column.</source>
        <translation>Una palabra escrita sin nombre de campo se busca en la columna Información.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>Unexpected token: %1</source>
        <translation>Elemento inesperado: %1</translation>
    </message>
    <message>
        <source>Filter is nested too deeply (more than %1 levels).</source>
        <translation>El filtro está anidado demasiado (más de %1 niveles).</translation>
    </message>
    <message>
        <source>Filter has too many terms (more than %1 joins).</source>
        <translation>El filtro tiene demasiados términos (más de %1 uniones).</translation>
    </message>
    <message>
        <source>Unexpected end of filter.</source>
        <translation>Fin inesperado del filtro.</translation>
    </message>
    <message>
        <source>Missing ')'.</source>
        <translation>Falta ')'.</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>Falta un valor después de '%1'.</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketJournal</name>
    <message>
        <source>Packet journal buffer could not be allocated.</source>
        <translation>No se pudo reservar el búfer del registro de paquetes.</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketLogModel</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>ILO (adapter)</source>
        <translation>ILO (adaptador)</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketLogWindow</name>
    <message>
        <source>Network Log</source>
        <translation>Registro de red</translation>
    </message>
    <message>
        <source>Log every data packet</source>
        <translation>Registrar cada paquete de datos</translation>
    </message>
    <message>
        <source>Filter syntax help</source>
        <translation>Ayuda de sintaxis del filtro</translation>
    </message>
    <message>
        <source>Follow last row</source>
        <translation>Seguir la última fila</translation>
    </message>
    <message>
        <source>Adapter:</source>
        <translation>Adaptador:</translation>
    </message>
    <message>
        <source>Select a packet above, then a field on the left.</source>
        <translation>Seleccione un paquete arriba y luego un campo a la izquierda.</translation>
    </message>
    <message>
        <source>New log</source>
        <translation>Nuevo registro</translation>
    </message>
    <message>
        <source>Open log</source>
        <translation>Abrir registro</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <source>Save log as</source>
        <translation>Guardar registro como</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Iniciar captura</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Detener captura</translation>
    </message>
    <message>
        <source>Off: control packets and every failure are always logged; repeated successful ArtDmx packets are collapsed to one row per second.
On: every packet gets its own row (very high volume during a show).</source>
        <translation>Desactivado: los paquetes de control y cada fallo se registran siempre; los paquetes ArtDmx correctos repetidos se agrupan en una fila por segundo.
Activado: cada paquete tiene su propia fila (volumen muy alto durante un espectáculo).</translation>
    </message>
    <message>
        <source>Display filter   e.g.  ilo.outcome == failed || ilo.outcome == notsent</source>
        <translation>Filtro de visualización   p. ej.  ilo.outcome == failed</translation>
    </message>
    <message>
        <source>Keeps the view pinned to the newest packet.
Turns itself off as soon as you scroll up or click a row, so inspecting a packet is never interrupted by incoming traffic.</source>
        <translation>Mantiene la vista en el paquete más reciente.
Se desactiva en cuanto se desplaza hacia arriba o hace clic en una fila, para que el tráfico entrante nunca interrumpa la inspección de un paquete.</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrante</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Saliente</translation>
    </message>
    <message>
        <source>Recorded by</source>
        <translation>Registrado por</translation>
    </message>
    <message>
        <source>libpcap capture</source>
        <translation>captura libpcap</translation>
    </message>
    <message>
        <source>Halvora ILO (own socket)</source>
        <translation>Halvora ILO (socket propio)</translation>
    </message>
    <message>
        <source>Wire length</source>
        <translation>Longitud en la red</translation>
    </message>
    <message>
        <source>Captured bytes</source>
        <translation>Bytes capturados</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>Puerto UDP</translation>
    </message>
    <message>
        <source>Opcode</source>
        <translation>Código de operación</translation>
    </message>
    <message>
        <source>Port address (universe)</source>
        <translation>Dirección de puerto (universo)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Desenlace</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>This packet never reached the IP stack, so it cannot appear in Wireshark or any other capture tool.</source>
        <translation>Este paquete nunca llegó a la pila IP, por lo que no puede aparecer en Wireshark ni en ninguna otra herramienta de captura.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>%1 bytes captured</source>
        <translation>%1 bytes capturados</translation>
    </message>
    <message>
        <source>No bytes were captured: the packet was abandoned before it was built.
</source>
        <translation>No se capturó ningún byte: el paquete se abandonó antes de construirse.
</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Capturing</source>
        <translation>Capturando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>(ILO + adapter)</source>
        <translation>(ILO + adaptador)</translation>
    </message>
    <message>
        <source>(ILO only)</source>
        <translation>(solo ILO)</translation>
    </message>
    <message>
        <source>%1 packets</source>
        <translation>%1 paquetes</translation>
    </message>
    <message>
        <source>(%1 shown)</source>
        <translation>(%1 mostrados)</translation>
    </message>
    <message>
        <source>%1 failed / not sent</source>
        <translation>%1 fallidos / no enviados</translation>
    </message>
    <message>
        <source>%1 dropped (buffer full)</source>
        <translation>%1 descartados (búfer lleno)</translation>
    </message>
    <message>
        <source>Open Network Log</source>
        <translation>Abrir registro de red</translation>
    </message>
    <message>
        <source>The network log could not be opened.</source>
        <translation>No se pudo abrir el registro de red.</translation>
    </message>
    <message>
        <source>Save Network Log</source>
        <translation>Guardar registro de red</translation>
    </message>
    <message>
        <source>The network log could not be saved.</source>
        <translation>No se pudo guardar el registro de red.</translation>
    </message>
    <message>
        <source>Adapter capture unavailable: libpcap does not expose an interface with this address. Halvora ILO's own packet log is running.</source>
        <translation>Captura del adaptador no disponible: libpcap no ofrece ninguna interfaz con esta dirección. El registro de paquetes propio de Halvora ILO está en marcha.</translation>
    </message>
    <message>
        <source>Adapter capture</source>
        <translation>Captura del adaptador</translation>
    </message>
    <message>
        <source>Adapter capture could not be started:
%1

Halvora ILO's own packet log is still running, including packets that were never sent.</source>
        <translation>No se pudo iniciar la captura del adaptador:
%1

El registro de paquetes propio de Halvora ILO sigue en marcha, también para los paquetes que nunca se enviaron.</translation>
    </message>
    <message>
        <source>Capture rights required</source>
        <translation>Se necesitan permisos de captura</translation>
    </message>
    <message>
        <source>Adapter capture needs the packet capture capabilities.</source>
        <translation>La captura del adaptador necesita los permisos de captura de paquetes.</translation>
    </message>
    <message>
        <source>libpcap refused to open the adapter:

%1

Grant Halvora ILO the capture capabilities once (as an administrator), then start it again:

    %2

Halvora ILO's own packet log works without this and is already running.</source>
        <translation>libpcap se negó a abrir el adaptador:

%1

Conceda una vez (como administrador) los permisos de captura a Halvora ILO y vuelva a iniciarlo:

    %2

El registro de paquetes propio de Halvora ILO funciona sin esto y ya está en marcha.</translation>
    </message>
    <message>
        <source>Display filter syntax</source>
        <translation>Sintaxis del filtro de visualización</translation>
    </message>
    <message>
        <source>%1 rows: %2 logged by ILO + %3 captured at the adapter</source>
        <translation>%1 filas: %2 registradas por ILO + %3 capturadas en el adaptador</translation>
    </message>
    <message>
        <source>Halvora Network Log (*.hlog)</source>
        <translation>Registro de red de Halvora (*.hlog)</translation>
    </message>
    <message>
        <source>There is nothing to save.</source>
        <translation>No hay nada que guardar.</translation>
    </message>
    <message>
        <source>Log Saved</source>
        <translation>Registro guardado</translation>
    </message>
    <message>
        <source>The network log was saved.</source>
        <translation>Se guardó el registro de red.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Save Network Log As</source>
        <translation>Guardar registro de red como</translation>
    </message>
    <message>
        <source>Unsaved Network Log</source>
        <translation>Registro de red sin guardar</translation>
    </message>
    <message>
        <source>The captured network log has not been saved.</source>
        <translation>El registro de red capturado no se ha guardado.</translation>
    </message>
    <message>
        <source>The temporary copy is deleted when Halvora ILO closes, so the log will be lost unless you save it now.</source>
        <translation>La copia temporal se borra al cerrar Halvora ILO, así que el registro se perderá si no lo guarda ahora.</translation>
    </message>
    <message>
        <source>Offset %1, 1 byte

</source>
        <translation>Desplazamiento %1, 1 byte

</translation>
    </message>
    <message>
        <source>Offset %1, %2 bytes

</source>
        <translation>Desplazamiento %1, %2 bytes

</translation>
    </message>
    <message>
        <source>Its one whole record was opened.</source>
        <translation>Se abrió su único registro completo.</translation>
    </message>
    <message>
        <source>Its %1 whole records were opened.</source>
        <translation>Se abrieron sus %1 registros completos.</translation>
    </message>
    <message>
        <source>The last byte of the file was left out.</source>
        <translation>Se omitió el último byte del archivo.</translation>
    </message>
    <message>
        <source>The last %1 bytes of the file were left out.</source>
        <translation>Se omitieron los últimos %1 bytes del archivo.</translation>
    </message>
    <message>
        <source>The network log ends inside a record: it was cut short while it was written or copied.</source>
        <translation>El registro de red termina en medio de un registro: se cortó al escribirlo o copiarlo.</translation>
    </message>
    <message>
        <source>1 packet</source>
        <translation>1 paquete</translation>
    </message>
    <message>
        <source>The file holds the latest %1 packets, those the table still shows. The capture is not marked as saved, so closing still asks about it.</source>
        <translation>El archivo contiene los últimos %1 paquetes, los que la tabla aún muestra. La captura no se marca como guardada, así que al cerrar se seguirá preguntando por ella.</translation>
    </message>
    <message>
        <source>The network log was saved without the earliest packet of the capture.</source>
        <translation>El registro de red se guardó sin el primer paquete de la captura.</translation>
    </message>
    <message>
        <source>The network log was saved without the earliest %1 packets of the capture.</source>
        <translation>El registro de red se guardó sin los primeros %1 paquetes de la captura.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>SEND FAILED</source>
        <translation>ENVÍO FALLIDO</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NO ENVIADO</translation>
    </message>
    <message>
        <source>PARTIAL WRITE</source>
        <translation>ESCRITURA PARCIAL</translation>
    </message>
    <message>
        <source>%1 received packets lost before they were read (receive buffer full)</source>
        <translation>%1 paquetes recibidos perdidos antes de leerse (búfer de recepción lleno)</translation>
    </message>
    <message>
        <source>Saving the Network Log</source>
        <translation>Guardando el registro de red</translation>
    </message>
    <message>
        <source>Writing the network log into %1</source>
        <translation>Escribiendo el registro de red en %1</translation>
    </message>
    <message>
        <source>%1 of %2 packets</source>
        <translation>%1 de %2 paquetes</translation>
    </message>
    <message>
        <source>%1 captured in all: the table keeps the newest, a save holds every one</source>
        <translation>%1 capturados en total: la tabla conserva los más recientes, al guardar se incluyen todos</translation>
    </message>
</context>
<context>
    <name>PatchFile</name>
    <message>
        <source>The patch holds no valid group list ("corePatchData" is not a list).</source>
        <translation>El patch no contiene una lista de grupos válida («corePatchData» no es una lista).</translation>
    </message>
    <message>
        <source>The patch is nested too deeply to be a patch file.</source>
        <translation>El patch tiene demasiados niveles de anidación para ser un archivo de patch.</translation>
    </message>
    <message>
        <source>The list "%1" holds %2 entries; at most %3 are supported.</source>
        <translation>La lista «%1» contiene %2 entradas; se admiten como máximo %3.</translation>
    </message>
    <message>
        <source>The patch holds more than %1 LEDs and kinetic items.</source>
        <translation>El patch contiene más de %1 LED y elementos cinéticos.</translation>
    </message>
    <message>
        <source>The patch file is too large (%1 bytes; at most %2).</source>
        <translation>El archivo de patch es demasiado grande (%1 bytes; como máximo %2).</translation>
    </message>
    <message>
        <source>The patch file is not valid JSON: %1 (at byte %2).</source>
        <translation>El archivo de patch no es JSON válido: %1 (en el byte %2).</translation>
    </message>
    <message>
        <source>The patch file does not hold a patch (its content is not a JSON object).</source>
        <translation>El archivo de patch no contiene un patch (su contenido no es un objeto JSON).</translation>
    </message>
    <message>
        <source>The patch file "%1" could not be opened: %2</source>
        <translation>No se pudo abrir el archivo de patch «%1»: %2</translation>
    </message>
    <message>
        <source>The patch file "%1" could not be read: %2</source>
        <translation>No se pudo leer el archivo de patch «%1»: %2</translation>
    </message>
</context>
<context>
    <name>PatchStartWindow</name>
    <message>
        <source>New Patch Project</source>
        <translation>Nuevo proyecto de patch</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>DVI</source>
        <translation>DVI</translation>
    </message>
    <message>
        <source>ART-NET</source>
        <translation>ART-NET</translation>
    </message>
    <message>
        <source>TOV6S</source>
        <translation>TOV6S</translation>
    </message>
    <message>
        <source>TOV8</source>
        <translation>TOV8</translation>
    </message>
    <message>
        <source>IVRA</source>
        <translation>IVRA</translation>
    </message>
    <message>
        <source>CADOR</source>
        <translation>CADOR</translation>
    </message>
    <message>
        <source>PELOR</source>
        <translation>PELOR</translation>
    </message>
    <message>
        <source>DRAVO</source>
        <translation>DRAVO</translation>
    </message>
    <message>
        <source>BALNO</source>
        <translation>BALNO</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Equipo:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation>Nuevo patch</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Project name cannot be empty!</source>
        <translation>¡El nombre del proyecto no puede estar vacío!</translation>
    </message>
    <message>
        <source>The system cannot find the path specified</source>
        <translation>El sistema no puede encontrar la ruta especificada</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>The current patch will be saved and closed.
Are you sure you want to continue?</source>
        <translation>El patch actual se guardará y se cerrará.
¿Seguro que quiere continuar?</translation>
    </message>
</context>
<context>
    <name>PatchWindow</name>
    <message>
        <source>Patch Window</source>
        <translation>Ventana de patch</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Destino: </translation>
    </message>
    <message>
        <source>By Insertion Order</source>
        <translation>Orden de inserción</translation>
    </message>
    <message>
        <source>By Channel Number</source>
        <translation>Número de canal</translation>
    </message>
    <message>
        <source>By Universe Number</source>
        <translation>Número de universo</translation>
    </message>
    <message>
        <source>Sorting Method:</source>
        <translation>Método de ordenación:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>ART-NET</source>
        <translation>ART-NET</translation>
    </message>
    <message>
        <source>TOV6S</source>
        <translation>TOV6S</translation>
    </message>
    <message>
        <source>TOV8</source>
        <translation>TOV8</translation>
    </message>
    <message>
        <source>IVRA</source>
        <translation>IVRA</translation>
    </message>
    <message>
        <source>CADOR</source>
        <translation>CADOR</translation>
    </message>
    <message>
        <source>PELOR</source>
        <translation>PELOR</translation>
    </message>
    <message>
        <source>DRAVO</source>
        <translation>DRAVO</translation>
    </message>
    <message>
        <source>BALNO</source>
        <translation>BALNO</translation>
    </message>
    <message>
        <source>Apply the selected device type to this patch</source>
        <translation>Aplicar el tipo de dispositivo seleccionado a este patch</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Text Content:</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>No Text</source>
        <translation>Sin texto</translation>
    </message>
    <message>
        <source>3D Preview</source>
        <translation>Vista previa 3D</translation>
    </message>
    <message>
        <source>Z Layers (Depth)</source>
        <translation>Capas Z (prof.)</translation>
    </message>
    <message>
        <source>Fixture Layers</source>
        <translation>Capas de fixtures</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Imágenes de fondo</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Create
Patch</source>
        <translation>Crear
patch</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Alinear al medio</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>Voltear X</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Voltear Y</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Alinear al centro</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Item Box</source>
        <translation>Cuadro del elemento</translation>
    </message>
    <message>
        <source>Add  Fixture</source>
        <translation>Añadir fixture</translation>
    </message>
    <message>
        <source>Remove Fixture</source>
        <translation>Quitar fixture</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Quitar grupo</translation>
    </message>
    <message>
        <source>Add Corvane</source>
        <translation>Añadir Corvane</translation>
    </message>
    <message>
        <source>Remove Corvane</source>
        <translation>Quitar Corvane</translation>
    </message>
    <message>
        <source>Select a corvane in the tree to edit its settings.</source>
        <translation>Seleccione un Corvane en el árbol para editar sus ajustes.</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation>Nuevo patch</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The patch could not be opened: the output did not pause.</source>
        <translation>No se pudo abrir el patch: la salida no se pausó.</translation>
    </message>
    <message>
        <source>Open Patch File</source>
        <translation>Abrir archivo de patch</translation>
    </message>
    <message>
        <source>HPatch Files (*.hpatch)</source>
        <translation>Archivos HPatch (*.hpatch)</translation>
    </message>
    <message>
        <source>Save Patch As</source>
        <translation>Guardar patch como</translation>
    </message>
    <message>
        <source>The group could not be added: the output did not pause.</source>
        <translation>No se pudo añadir el grupo: la salida no se pausó.</translation>
    </message>
    <message>
        <source>The patch already uses %1.</source>
        <translation>El patch ya usa %1.</translation>
    </message>
    <message>
        <source>Change Device</source>
        <translation>Cambiar dispositivo</translation>
    </message>
    <message>
        <source>Change the device type of this patch from %1 to %2?

This changes the Art-Net packet dialect used for broadcast and recording. Save the patch to make it permanent.</source>
        <translation>¿Cambiar el tipo de dispositivo de este patch de %1 a %2?

Esto cambia el dialecto de paquetes Art-Net usado para emitir y grabar. Guarde el patch para que el cambio sea permanente.</translation>
    </message>
    <message>
        <source>The autosaved patch could not be opened.</source>
        <translation>No se pudo abrir el patch guardado automáticamente.</translation>
    </message>
    <message>
        <source>The autosaved patch file is damaged and cannot be read.</source>
        <translation>El archivo de patch guardado automáticamente está dañado y no se puede leer.</translation>
    </message>
    <message>
        <source>Recover AutoSaved Patch</source>
        <translation>Recuperar patch guardado automáticamente</translation>
    </message>
    <message>
        <source>Halvora ILO did not shut down properly last time.

An autosaved patch from %1 was found.
Do you want to load it?</source>
        <translation>Halvora ILO no se cerró correctamente la última vez.

Se encontró un patch guardado automáticamente del %1.
¿Desea cargarlo?</translation>
    </message>
    <message>
        <source>Fixtures added to cluster</source>
        <translation>Fixtures añadidos al clúster</translation>
    </message>
    <message>
        <source>One or more of the selected fixtures already belong to an existing cluster. That cluster's remaining members have been added automatically, so the new cluster will contain the whole of it.</source>
        <translation>Uno o varios de los fixtures seleccionados ya pertenecen a un clúster existente. Los demás miembros de ese clúster se han añadido automáticamente, de modo que el nuevo clúster lo contendrá entero.</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>Nuevo clúster</translation>
    </message>
    <message>
        <source>Cluster Name:</source>
        <translation>Nombre del clúster:</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Clúster</translation>
    </message>
    <message>
        <source>Select Cluster Color</source>
        <translation>Seleccionar color del clúster</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation>Renombrar clúster</translation>
    </message>
    <message>
        <source>Change Cluster Color</source>
        <translation>Cambiar color del clúster</translation>
    </message>
    <message>
        <source>Legacy Project Format Detected</source>
        <translation>Formato de proyecto antiguo detectado</translation>
    </message>
    <message>
        <source>This project was saved in an older version of Halvora Ilo. To ensure correct operation, the file needs to be converted to the new patch architecture.

Do you want to automatically convert and open this project?
(A backup of your original project file will be preserved.)</source>
        <translation>Este proyecto se guardó con una versión anterior de Halvora Ilo. Para que funcione correctamente, hay que convertir el archivo a la nueva arquitectura de patch.

¿Desea convertir y abrir este proyecto automáticamente?
(Se conservará una copia de seguridad del archivo de proyecto original.)</translation>
    </message>
    <message>
        <source>This image has no content to export.</source>
        <translation>Esta imagen no tiene contenido para exportar.</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG Image (*.jpeg)</source>
        <translation>Imagen JPEG (*.jpeg)</translation>
    </message>
    <message>
        <source>JPG Image (*.jpg)</source>
        <translation>Imagen JPG (*.jpg)</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Image Saved</source>
        <translation>Imagen guardada</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>The image was saved successfully.</source>
        <translation>La imagen se guardó correctamente.</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>No se pudo guardar la imagen.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>%3 x %4 px</source>
        <translation>%3 x %4 px</translation>
    </message>
    <message>
        <source>There is no image in the patch to update.</source>
        <translation>No hay ninguna imagen en el patch que actualizar.</translation>
    </message>
    <message>
        <source>Aspect Ratio Mismatch</source>
        <translation>Relación de aspecto distinta</translation>
    </message>
    <message>
        <source>The new image has a different aspect ratio</source>
        <translation>La nueva imagen tiene otra relación de aspecto</translation>
    </message>
    <message>
        <source>Choose how the replacement should fit into the existing image box.</source>
        <translation>Elija cómo debe encajar el reemplazo en el cuadro de imagen existente.</translation>
    </message>
    <message>
        <source>Current box</source>
        <translation>Cuadro actual</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 x %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 x %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Imagen nueva</translation>
    </message>
    <message>
        <source>&lt;b&gt;%4 x %5&lt;/b&gt;</source>
        <translation>&lt;b&gt;%4 x %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Keep current box (%1 x %2)</source>
        <translation>Mantener el cuadro actual (%1 x %2)</translation>
    </message>
    <message>
        <source>Use new size (%1 x %2)</source>
        <translation>Usar el tamaño nuevo (%1 x %2)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The patch was not changed: the output did not pause in time.</source>
        <translation>El patch no se ha modificado: la salida no se pausó a tiempo.</translation>
    </message>
    <message>
        <source>Select Image Path:</source>
        <translation>Seleccionar ruta de imagen:</translation>
    </message>
    <message>
        <source>The patch was converted to the new layout.

Groups: %1
Corvanes: %2  (%3 Corvane records in the old file)
Fixtures: %4  (%5 in the old file)
Pixels: %6 LEDs + %7 kinetics
Scene items: %8</source>
        <translation>El patch se ha convertido al nuevo formato.

Grupos: %1
Corvanes: %2  (%3 registros de Corvane en el archivo antiguo)
Fixtures: %4  (%5 en el archivo antiguo)
Píxeles: %6 LED + %7 cinéticos
Elementos de escena: %8</translation>
    </message>
    <message>
        <source>

%1 fixture(s) spanning more than one universe were split into parts (in the new layout every fixture belongs to one Corvane).</source>
        <translation>

%1 fixture(s) que abarcaban más de un universo se dividieron en partes (en el nuevo formato cada fixture pertenece a un solo Corvane).</translation>
    </message>
    <message>
        <source>

%1 Corvane records sharing one Art-Net address (IP + Net + Subnet + Universe) were merged under one Corvane.</source>
        <translation>

%1 registros de Corvane que compartían una dirección Art-Net (IP + Net + Subnet + Universo) se fusionaron en un solo Corvane.</translation>
    </message>
    <message>
        <source>

Backup of the original file:
%1</source>
        <translation>

Copia de seguridad del archivo original:
%1</translation>
    </message>
    <message>
        <source>

The converted patch is not saved yet; saving it asks for a new name so that the old file is not overwritten.</source>
        <translation>

El patch convertido aún no está guardado; al guardarlo se pedirá un nombre nuevo para no sobrescribir el archivo antiguo.</translation>
    </message>
    <message>
        <source>

WARNING: the pixel count was not kept. Check the patch before using it in a show.</source>
        <translation>

ADVERTENCIA: no se conservó el número de píxeles. Revise el patch antes de usarlo en un espectáculo.</translation>
    </message>
    <message>
        <source>Conversion finished (with warnings)</source>
        <translation>Conversión terminada (con advertencias)</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <source>Show or Hide the Pattern Lines</source>
        <translation>Mostrar u ocultar las líneas del patrón</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>Mostrar ejes</translation>
    </message>
    <message>
        <source>Centre the Items on the Origin</source>
        <translation>Centrar los elementos en el origen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit the Patch in the View</source>
        <translation>Ajustar el patch a la vista</translation>
    </message>
    <message>
        <source>Zoom to a Drawn Rectangle</source>
        <translation>Zoom a un rectángulo dibujado</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <source>Move the Fixture Layer Up</source>
        <translation>Subir la capa de fixtures</translation>
    </message>
    <message>
        <source>Move the Fixture Layer Down</source>
        <translation>Bajar la capa de fixtures</translation>
    </message>
    <message>
        <source>Open Patch</source>
        <translation>Abrir patch</translation>
    </message>
    <message>
        <source>Save Patch</source>
        <translation>Guardar patch</translation>
    </message>
    <message>
        <source>Select at least 2 items (or clusters) to align.</source>
        <translation>Seleccione al menos 2 elementos (o clústeres) para alinear.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Error de conversión</translation>
    </message>
    <message>
        <source>The patch could not be converted to the new layout.

%1

Your original file was not changed.</source>
        <translation>No se pudo convertir el patch al nuevo formato.

%1

El archivo original no se ha modificado.</translation>
    </message>
    <message>
        <source>An unknown data error occurred.</source>
        <translation>Se produjo un error de datos desconocido.</translation>
    </message>
    <message>
        <source>Patch saved: %1</source>
        <translation>Patch guardado: %1</translation>
    </message>
    <message>
        <source>Please select a fixture or an image.</source>
        <translation>Seleccione un fixture o una imagen.</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Grupo 1</translation>
    </message>
    <message>
        <source>Select group to remove:</source>
        <translation>Seleccione el grupo que desea quitar:</translation>
    </message>
    <message>
        <source>Change Group Color</source>
        <translation>Cambiar color del grupo</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>Seleccionar elemento</translation>
    </message>
    <message>
        <source>Please select a Corvane from the tree to remove.</source>
        <translation>Seleccione en el árbol el Corvane que desea quitar.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to remove '%1' and all its fixtures?</source>
        <translation>¿Seguro que desea quitar «%1» y todos sus fixtures?</translation>
    </message>
    <message>
        <source>Select fixture to remove:</source>
        <translation>Seleccione el fixture que desea quitar:</translation>
    </message>
    <message>
        <source>Corvane Channel Limit</source>
        <translation>Límite de canales por Corvane</translation>
    </message>
    <message>
        <source>Move the overflow to a new corvane</source>
        <translation>Mover el excedente a un Corvane nuevo</translation>
    </message>
    <message>
        <source>Target group '%1' not found.</source>
        <translation>No se encontró el grupo de destino «%1».</translation>
    </message>
    <message>
        <source>Rename the group chosen in the tree, or the cluster of the selected fixture</source>
        <translation>Renombrar el grupo elegido en el árbol o el clúster del fixture seleccionado</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Change the color of the group chosen in the tree, or of the cluster of the selected fixture</source>
        <translation>Cambiar el color del grupo elegido en el árbol o del clúster del fixture seleccionado</translation>
    </message>
    <message>
        <source>Group Color</source>
        <translation>Color del grupo</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nombre del grupo:</translation>
    </message>
    <message>
        <source>Select a fixture or an image to move.</source>
        <translation>Seleccione un aparato o una imagen para mover.</translation>
    </message>
    <message>
        <source>Select at least 2 items (or clusters) to distribute.</source>
        <translation>Seleccione al menos 2 elementos (o clústeres) para distribuir.</translation>
    </message>
    <message>
        <source>The patch could not be opened.</source>
        <translation>No se pudo abrir el patch.</translation>
    </message>
    <message>
        <source>The patch could not be saved.</source>
        <translation>No se pudo guardar el patch.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Plain Art-Net carries at most &lt;b&gt;%1&lt;/b&gt; channels per corvane: a standard node takes one universe. Kept on one corvane, only its first %1 channels go out and the live window names the rest. Under File → Options → Patch → Corvane Channel Limit you can set a lower limit.</source>
        <translation>Art-Net puro transporta como máximo &lt;b&gt;%1&lt;/b&gt; canales por Corvane: un nodo estándar admite un universo. Si todo queda en un Corvane, solo salen sus primeros %1 canales y la ventana en vivo indica el resto. En Archivo → Opciones → Patch → Límite de canales por Corvane puede fijar un límite menor.</translation>
    </message>
    <message>
        <source>The limit for corvanes is &lt;b&gt;%1&lt;/b&gt; channels. You can change it under File → Options → Patch → Corvane Channel Limit.</source>
        <translation>El límite por Corvane es de &lt;b&gt;%1&lt;/b&gt; canales. Puede cambiarlo en Archivo → Opciones → Patch → Límite de canales por Corvane.</translation>
    </message>
    <message>
        <source>This fixture exceeds the corvane channel limit</source>
        <translation>Este fixture supera el límite de canales del Corvane</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>Currently used</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 can.</translation>
    </message>
    <message>
        <source>This fixture</source>
        <translation>Este fixture</translation>
    </message>
    <message>
        <source>+%1 ch</source>
        <translation>+%1 can.</translation>
    </message>
    <message>
        <source>Would reach</source>
        <translation>Llegaría a</translation>
    </message>
    <message>
        <source>If you slice, this is what you get</source>
        <translation>Si divide, obtendrá lo siguiente</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>… %1 more</source>
        <translation>… %1 más</translation>
    </message>
    <message>
        <source>Green rows are corvanes that will be created. They keep the same target IP and continue from the next free universe.</source>
        <translation>Las filas verdes son Corvanes que se crearán. Conservan la misma IP de destino y continúan desde el siguiente universo libre.</translation>
    </message>
    <message>
        <source>Patch Editor – %1 (%2)</source>
        <translation>Editor de patch – %1 (%2)</translation>
    </message>
    <message>
        <source>KIN %1: Cor:%2 - Ch.Add:%3</source>
        <translation>KIN %1: Cor:%2 - Dir.can:%3</translation>
    </message>
    <message>
        <source>LED %1: Cor:%2 - Ch.Add:%3</source>
        <translation>LED %1: Cor:%2 - Dir.can:%3</translation>
    </message>
    <message>
        <source>Add to the same Corvane (%1 ch)</source>
        <translation>Añadir al mismo Corvane (%1 can.)</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>ch %1 - %2</source>
        <translation>can. %1 - %2</translation>
    </message>
    <message>
        <source>

The backup of the original file could not be written: %1</source>
        <translation>

No se pudo escribir la copia de seguridad del archivo original: %1</translation>
    </message>
    <message>
        <source>%1.bak to %1.bak%2 exist already; move or delete some of them to have a new copy made</source>
        <translation>%1.bak a %1.bak%2 ya existen; mueva o elimine algunas de ellas para que se cree una copia nueva</translation>
    </message>
    <message>
        <source>Sliced fixture pieces of this patch (%1) had been saved stretched over the whole fixture by an earlier version. Each piece covers its own part again, so every LED samples where the fixture shows it; save the patch to keep it so.</source>
        <translation>Las piezas divididas de fixtures de este patch (%1) se habían guardado estiradas sobre todo el fixture por una versión anterior. Cada pieza vuelve a cubrir su propia parte, de modo que cada LED toma la muestra donde el fixture la muestra; guarde el patch para conservarlo así.</translation>
    </message>
</context>
<context>
    <name>PcapCapture</name>
    <message>
        <source>libpcap is not installed. Full adapter capture needs libpcap (the Debian package libpcap0.8). Halvora ILO's own packet log works without it.</source>
        <translation>libpcap no está instalado. La captura completa del adaptador necesita libpcap (el paquete de Debian libpcap0.8). El registro de paquetes propio de Halvora ILO funciona sin él.</translation>
    </message>
    <message>
        <source>libpcap was found but does not expose the expected functions.</source>
        <translation>Se encontró libpcap, pero no ofrece las funciones esperadas.</translation>
    </message>
</context>
<context>
    <name>PeriodInspectorWindow</name>
    <message>
        <source>Frame Number</source>
        <translation>Número de fotograma</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>Chaotic</source>
        <translation>Caótico</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The period file could not be written:
%1</source>
        <translation>No se pudo escribir el archivo de periodos:
%1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Animation Period Inspector</source>
        <translation>Inspector de periodos de animación</translation>
    </message>
    <message>
        <source>Frame: 0</source>
        <translation>Fotograma: 0</translation>
    </message>
    <message>
        <source>NO MATCH</source>
        <translation>SIN COINCIDENCIAS</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>Fotograma: %1</translation>
    </message>
    <message>
        <source>INITIAL FRAME</source>
        <translation>FOTOGRAMA INICIAL</translation>
    </message>
    <message>
        <source>INVALID ANIMATION</source>
        <translation>ANIMACIÓN NO VÁLIDA</translation>
    </message>
    <message>
        <source>MATCH FOUND at Frame %1!</source>
        <translation>¡COINCIDENCIA en el fotograma %1!</translation>
    </message>
    <message>
        <source>Diff: %1</source>
        <translation>Dif.: %1</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture %1 was not found.</source>
        <translation>No se encontró la imagen %1.</translation>
    </message>
    <message>
        <source>It holds no picture.</source>
        <translation>No contiene ninguna imagen.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a picture: it does not decode (%2).</source>
        <translation>%1 no se puede usar como imagen: no se puede decodificar (%2).</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>Czechia</source>
        <translation>Chequia</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>Esuatini</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Macedonia del Norte</translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translation>Turquía</translation>
    </message>
</context>
<context>
    <name>PlaylistCheck</name>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>The value at "%1" is not %2.</source>
        <translation>El valor en «%1» no es %2.</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>"%1" on %2 at %3</source>
        <translation>«%1» en %2 a los %3</translation>
    </message>
    <message>
        <source>no video file is chosen</source>
        <translation>no se ha elegido ningún archivo de vídeo</translation>
    </message>
    <message>
        <source>no picture file is chosen</source>
        <translation>no se ha elegido ningún archivo de imagen</translation>
    </message>
    <message>
        <source>its video file is missing</source>
        <translation>falta su archivo de vídeo</translation>
    </message>
    <message>
        <source>its picture file is missing</source>
        <translation>falta su archivo de imagen</translation>
    </message>
    <message>
        <source>its video file cannot be read</source>
        <translation>su archivo de vídeo no se puede leer</translation>
    </message>
    <message>
        <source>its picture file cannot be read</source>
        <translation>su archivo de imagen no se puede leer</translation>
    </message>
    <message>
        <source>its video file cannot be decoded</source>
        <translation>su archivo de vídeo no se puede decodificar</translation>
    </message>
    <message>
        <source>its picture file cannot be decoded</source>
        <translation>su archivo de imagen no se puede decodificar</translation>
    </message>
</context>
<context>
    <name>PlaylistPreviewWindow</name>
    <message>
        <source>Playlist Live Preview</source>
        <translation>Vista previa en directo de la lista de reproducción</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderDialog</name>
    <message>
        <source>Render Playlist</source>
        <translation>Renderizar lista de reproducción</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>HPX (Art-Net Record)</source>
        <translation>HPX (grabación Art-Net)</translation>
    </message>
    <message>
        <source>MP4 (Video)</source>
        <translation>MP4 (vídeo)</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Select Record Location</source>
        <translation>Seleccionar ubicación de la grabación</translation>
    </message>
    <message>
        <source>Record Length:</source>
        <translation>Duración de la grabación:</translation>
    </message>
    <message>
        <source>Full Timeline</source>
        <translation>Línea de tiempo completa</translation>
    </message>
    <message>
        <source>Duration (Seconds)</source>
        <translation>Duración (segundos)</translation>
    </message>
    <message>
        <source>Period Count</source>
        <translation>Número de periodos</translation>
    </message>
    <message>
        <source>Frame Count</source>
        <translation>Número de fotogramas</translation>
    </message>
    <message>
        <source>Full Timeline: renders the timeline once, from the start to the end of the last block.
Duration: renders exactly seconds x FPS frames; the timeline loops if it is shorter.
Period Count: one period is one full pass of the timeline; renders N seamless loops.
Frame Count: renders exactly N frames.</source>
        <translation>Línea de tiempo completa: renderiza la línea de tiempo una vez, desde el inicio hasta el final del último bloque.
Duración: renderiza exactamente segundos x FPS fotogramas; la línea de tiempo se repite si es más corta.
Número de periodos: un periodo es una pasada completa de la línea de tiempo; renderiza N bucles sin cortes.
Número de fotogramas: renderiza exactamente N fotogramas.</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Modo de canales:</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation>Modo de canales dinámico</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation>Modo de 512 canales</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation>Modo de 1024 canales</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation>Modo de 2048 canales</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation>Modo de 4096 canales</translation>
    </message>
    <message>
        <source>Dynamic: every universe is recorded up to the highest
  channel it actually uses.
512 / 1024 / 2048 / 4096: every universe is recorded at
  exactly that length. Longer data is trimmed, shorter
  data is padded with zeros, and the length field of the
  packet is set accordingly.

This applies to the recording only; broadcasting has its
  own selector in the Art-Net window.</source>
        <translation>Dinámico: cada universo se graba hasta el canal más alto
  que realmente usa.
512 / 1024 / 2048 / 4096: cada universo se graba con
  exactamente esa longitud. Los datos más largos se recortan,
  los más cortos se rellenan con ceros, y el campo de longitud
  del paquete se ajusta en consecuencia.

Esto solo afecta a la grabación; la emisión tiene su
  propio selector en la ventana de Art-Net.</translation>
    </message>
    <message>
        <source>Video Content:</source>
        <translation>Contenido del vídeo:</translation>
    </message>
    <message>
        <source>All Groups: every group is placed in its own cell, as in the playlist monitor.
A single group: only that group's frame is rendered, as in its own preview.</source>
        <translation>Todos los grupos: cada grupo ocupa su propia celda, como en el monitor de la lista de reproducción.
Un solo grupo: solo se renderiza el fotograma de ese grupo, como en su propia vista previa.</translation>
    </message>
    <message>
        <source>GPS Sync Compatible Record (BALNO)</source>
        <translation>Grabación compatible con sincronía GPS (BALNO)</translation>
    </message>
    <message>
        <source>BALNO: the devices synchronize themselves over GPS.

The recording is split into one file per group and every
  file starts with the GPS-Sync metadata block. The target
  FPS written into that block is your current FPS setting.

TOV6S units are synchronized over the cable, not over GPS;
  for them use the TOV6S box below.</source>
        <translation>BALNO: los dispositivos se sincronizan por sí mismos mediante GPS.

La grabación se divide en un archivo por grupo y cada
  archivo empieza con el bloque de metadatos GPS-Sync. Los FPS
  de destino escritos en ese bloque son su ajuste actual de FPS.

Las unidades TOV6S se sincronizan por cable, no por GPS;
  para ellas use la casilla TOV6S de abajo.</translation>
    </message>
    <message>
        <source>TOV6S Sync Compatible Record (Wired)</source>
        <translation>Grabación compatible con sincronía TOV6S (por cable)</translation>
    </message>
    <message>
        <source>TOV6S: the devices are synchronized over the cable, not
  over GPS.

The recording is split into one file per group exactly as
  in the GPS path; the record mechanism is the same.

The only difference is the target FPS written into the
  metadata: it is the FPS recommended for the heaviest
  universe of the patch, not your FPS setting, so that
  every cable-synchronized TOV6S runs at the same pace.
  Your FPS setting itself is not touched.</source>
        <translation>TOV6S: los dispositivos se sincronizan por cable, no
  por GPS.

La grabación se divide en un archivo por grupo igual
  que en la vía GPS; el mecanismo de grabación es el mismo.

La única diferencia son los FPS de destino escritos en los
  metadatos: son los FPS recomendados para el universo más
  cargado del patch, no su ajuste de FPS, para que todos
  los TOV6S sincronizados por cable vayan al mismo ritmo.
  Su ajuste de FPS no se modifica.</translation>
    </message>
    <message>
        <source>Start Render</source>
        <translation>Iniciar renderizado</translation>
    </message>
    <message>
        <source>All Groups (Monitor)</source>
        <translation>Todos los grupos (monitor)</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Start Render (HPX)</source>
        <translation>Iniciar renderizado (HPX)</translation>
    </message>
    <message>
        <source>Start Render (MP4)</source>
        <translation>Iniciar renderizado (MP4)</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Duración: %1</translation>
    </message>
    <message>
        <source>Rate: %1 FPS</source>
        <translation>Velocidad: %1 FPS</translation>
    </message>
    <message>
        <source>Target: %1 frames  (timeline %2)</source>
        <translation>Objetivo: %1 fotogramas  (línea de tiempo %2)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The following file(s) already exist and will be replaced when the render completes successfully:

%1

Do you want to continue?</source>
        <translation>Los siguientes archivos ya existen y se reemplazarán cuando el renderizado termine correctamente:

%1

¿Desea continuar?</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation> periodo(s)</translation>
    </message>
    <message>
        <source> frame(s)</source>
        <translation> fotograma(s)</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for GPS-synchronized BALNO devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file. Do you approve?</source>
        <translation>Esta función adapta el paquete grabado exclusivamente a dispositivos BALNO sincronizados por GPS. No se puede reproducir en dispositivos adquiridos para otros equipos y usos. Cada grupo se separará en su propio archivo de grabación. ¿Lo aprueba?</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

No driven channel was found in the patch, so the recording will keep your current %1 FPS setting.

Do you approve?</source>
        <translation>Esta función adapta el paquete grabado exclusivamente a dispositivos TOV6S sincronizados por cable. No se puede reproducir en dispositivos adquiridos para otros equipos y usos. Cada grupo se separará en su propio archivo de grabación.

No se encontró ningún canal controlado en el patch, así que la grabación mantendrá su ajuste actual de %1 FPS.

¿Lo aprueba?</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

The target FPS written into the recording will be %1 (recommended for the heaviest universe of the patch), not your current %2 FPS setting. Your FPS setting is not changed.

Do you approve?</source>
        <translation>Esta función adapta el paquete grabado exclusivamente a dispositivos TOV6S sincronizados por cable. No se puede reproducir en dispositivos adquiridos para otros equipos y usos. Cada grupo se separará en su propio archivo de grabación.

Los FPS de destino escritos en la grabación serán %1 (recomendados para el universo más cargado del patch), no su ajuste actual de %2 FPS. Su ajuste de FPS no cambia.

¿Lo aprueba?</translation>
    </message>
    <message>
        <source>Please check file name and location.</source>
        <translation>Compruebe el nombre y la ubicación del archivo.</translation>
    </message>
    <message>
        <source>The file name contains characters that are not allowed: %1</source>
        <translation>El nombre de archivo contiene caracteres no permitidos: %1</translation>
    </message>
    <message>
        <source>The save location does not exist:
%1</source>
        <translation>La ubicación no existe:
%1</translation>
    </message>
    <message>
        <source>The timeline is empty. Add at least one animation before rendering.</source>
        <translation>La línea de tiempo está vacía. Añada al menos una animación antes de renderizar.</translation>
    </message>
    <message>
        <source>playlist_render</source>
        <extracomment>The file name proposed for a render: a single word, no spaces or special characters.</extracomment>
        <translation>lista_renderizada</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderProgressWindow</name>
    <message>
        <source>Rendering Playlist</source>
        <translation>Renderizando la lista de reproducción</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel Render</source>
        <translation>Cancelar renderizado</translation>
    </message>
    <message>
        <source>Rendering playlist as %1</source>
        <translation>Renderizando la lista de reproducción como %1</translation>
    </message>
    <message>
        <source>Preparing render...</source>
        <translation>Preparando el renderizado...</translation>
    </message>
    <message>
        <source>Final checks in progress</source>
        <translation>Comprobaciones finales en curso</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>Renderizando fotogramas...</translation>
    </message>
    <message>
        <source>Finalizing output files...</source>
        <translation>Finalizando los archivos de salida...</translation>
    </message>
    <message>
        <source>Frames: %1 / %2</source>
        <translation>Fotogramas: %1 / %2</translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>Transcurrido: %1</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>Restante: %1</translation>
    </message>
    <message>
        <source>Render completed</source>
        <translation>Renderizado completado</translation>
    </message>
    <message>
        <source>The output was written and verified.</source>
        <translation>La salida se ha escrito y verificado.</translation>
    </message>
    <message>
        <source>Render cancelled</source>
        <translation>Renderizado cancelado</translation>
    </message>
    <message>
        <source>The render was cancelled. No output file was kept.</source>
        <translation>El renderizado se canceló. No se conservó ningún archivo de salida.</translation>
    </message>
    <message>
        <source>Render failed</source>
        <translation>Error de renderizado</translation>
    </message>
    <message>
        <source>The render could not be completed. No output file was kept.</source>
        <translation>No se pudo completar el renderizado. No se conservó ningún archivo de salida.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>The output was written and verified, but these blocks came out black because their files could not be read:</source>
        <translation>La salida se escribió y verificó, pero estos bloques salieron en negro porque no se pudieron leer sus archivos:</translation>
    </message>
    <message>
        <source>The render was cancelled. Nothing was written: the files already there are as they were.</source>
        <translation>Se canceló el renderizado. No se escribió nada: los archivos que ya había siguen como estaban.</translation>
    </message>
    <message>
        <source>The render could not be completed. Some files were replaced already; the details say which.</source>
        <translation>No se pudo completar el renderizado. Algunos archivos ya se habían reemplazado; los detalles indican cuáles.</translation>
    </message>
    <message>
        <source>The render could not be completed. Nothing was written: the files already there are as they were.</source>
        <translation>No se pudo completar el renderizado. No se escribió nada: los archivos que ya había siguen como estaban.</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderer</name>
    <message>
        <source>Writing to the file failed:
%1
%2</source>
        <translation>Error al escribir en el archivo:
%1
%2</translation>
    </message>
    <message>
        <source>No DMX data could be produced. The groups have no LED mapping in the playlist preview.</source>
        <translation>No se pudieron generar datos DMX. Los grupos no tienen asignación de LED en la vista previa de la lista de reproducción.</translation>
    </message>
    <message>
        <source>Could not open the file for writing:
%1
%2</source>
        <translation>No se pudo abrir el archivo para escribir:
%1
%2</translation>
    </message>
    <message>
        <source>Verification failed: %1 could not be read back.</source>
        <translation>Error de verificación: no se pudo volver a leer %1.</translation>
    </message>
    <message>
        <source>Verification failed for %1: %2 bytes were written but %3 bytes were found on disk.</source>
        <translation>Error de verificación de %1: se escribieron %2 bytes, pero hay %3 bytes en el disco.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header does not match the written data.</source>
        <translation>Error de verificación de %1: la cabecera GPS no coincide con los datos escritos.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header reports %2 frames instead of %3.</source>
        <translation>Error de verificación de %1: la cabecera GPS indica %2 fotogramas en lugar de %3.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header frame size does not match the records.</source>
        <translation>Error de verificación de %1: el tamaño de fotograma de la cabecera GPS no coincide con los registros.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the file ends early at frame %2.</source>
        <translation>Error de verificación de %1: el archivo termina antes de tiempo en el fotograma %2.</translation>
    </message>
    <message>
        <source>Verification failed for %1: packet %2 of frame %3 is malformed.</source>
        <translation>Error de verificación de %1: el paquete %2 del fotograma %3 está mal formado.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the time stamp of frame %2 is wrong.</source>
        <translation>Error de verificación de %1: la marca de tiempo del fotograma %2 es incorrecta.</translation>
    </message>
    <message>
        <source>Verification failed for %1: unexpected data after the last frame.</source>
        <translation>Error de verificación de %1: datos inesperados tras el último fotograma.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the checksum of the file does not match the rendered data.</source>
        <translation>Error de verificación de %1: la suma de comprobación del archivo no coincide con los datos renderizados.</translation>
    </message>
    <message>
        <source>%1: GPS header OK (%2 frames, %3 universes, %4 FPS), %5, checksum verified</source>
        <translation>%1: cabecera GPS correcta (%2 fotogramas, %3 universos, %4 FPS), %5, suma de comprobación verificada</translation>
    </message>
    <message>
        <source>%1: %2 frames x %3 packets, %4, checksum verified</source>
        <translation>%1: %2 fotogramas x %3 paquetes, %4, suma de comprobación verificada</translation>
    </message>
    <message>
        <source>Could not replace %1 with the rendered file.</source>
        <translation>No se pudo reemplazar %1 por el archivo renderizado.</translation>
    </message>
    <message>
        <source>The video encoder stopped unexpectedly.
%1</source>
        <translation>El codificador de vídeo se detuvo de forma inesperada.
%1</translation>
    </message>
    <message>
        <source>ffmpeg.exe was not found next to the application:
%1</source>
        <translation>No se encontró ffmpeg junto a la aplicación:
%1</translation>
    </message>
    <message>
        <source>Invalid video size.</source>
        <translation>Tamaño de vídeo no válido.</translation>
    </message>
    <message>
        <source>The video encoder (ffmpeg) could not be started.</source>
        <translation>No se pudo iniciar el codificador de vídeo (ffmpeg).</translation>
    </message>
    <message>
        <source>The video encoder reported an error:
%1</source>
        <translation>El codificador de vídeo informó de un error:
%1</translation>
    </message>
    <message>
        <source>Verification failed: the video file %1 was not created.</source>
        <translation>Error de verificación: no se creó el archivo de vídeo %1.</translation>
    </message>
    <message>
        <source>Verification failed: ffmpeg could not be started to check %1.</source>
        <translation>Error de verificación: no se pudo iniciar ffmpeg para comprobar %1.</translation>
    </message>
    <message>
        <source>Verification failed: %1 could not be read as a video.
%2</source>
        <translation>Error de verificación: no se pudo leer %1 como vídeo.
%2</translation>
    </message>
    <message>
        <source>Verification failed for %1: the video contains %2 frames but %3 were rendered.</source>
        <translation>Error de verificación de %1: el vídeo contiene %2 fotogramas, pero se renderizaron %3.</translation>
    </message>
    <message>
        <source>%1: %2 frames verified (%3 x %4, %5 FPS), %6</source>
        <translation>%1: %2 fotogramas verificados (%3 x %4, %5 FPS), %6</translation>
    </message>
    <message>
        <source>The Corvane "%1" of the group "%2" uses Net %3, SubNet %4, Universe %5. A recording holds Net 0-127, SubNet 0-15 and Universe 0-15 only; change its address in the patch.</source>
        <translation>El Corvane «%1» del grupo «%2» usa Net %3, SubNet %4, Universe %5. Una grabación solo admite Net 0-127, SubNet 0-15 y Universe 0-15; cambie su dirección en el patch.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
</context>
<context>
    <name>PlaylistSelectionDialog</name>
    <message>
        <source>Select Playlist</source>
        <translation>Seleccionar lista de reproducción</translation>
    </message>
    <message>
        <source>Open Playlist from File Explorer</source>
        <translation>Abrir lista de reproducción desde el explorador de archivos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Open Halvora Playlist</source>
        <translation>Abrir lista de reproducción de Halvora</translation>
    </message>
    <message>
        <source>Halvora Playlist files (*.hpn)</source>
        <translation>Archivos de lista de reproducción de Halvora (*.hpn)</translation>
    </message>
</context>
<context>
    <name>PlaylistWindow</name>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Displayed Group</source>
        <translation>Grupo mostrado</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Todos los grupos</translation>
    </message>
    <message>
        <source>Animation Name</source>
        <translation>Nombre de la animación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation>Grupo de destino</translation>
    </message>
    <message>
        <source>Audio Connection</source>
        <translation>Conexión de audio</translation>
    </message>
    <message>
        <source>0000.00/0000.00</source>
        <translation>0000.00/0000.00</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Enhancement</source>
        <translation>Mejora</translation>
    </message>
    <message>
        <source>White Conf.</source>
        <translation>Conf. de blanco</translation>
    </message>
    <message>
        <source>Playlist List</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>Animation List</source>
        <translation>Lista de animaciones</translation>
    </message>
    <message>
        <source>White Ch. Conf.</source>
        <translation>Conf. canal blanco</translation>
    </message>
    <message>
        <source>Frame Edit</source>
        <translation>Editar fotograma</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Playlist Preview</source>
        <translation>Vista previa de la lista</translation>
    </message>
    <message>
        <source>A screen recording is already in progress.</source>
        <translation>Ya hay una grabación de pantalla en curso.</translation>
    </message>
    <message>
        <source>Screen recording failed.
%1</source>
        <translation>La grabación de pantalla ha fallado.
%1</translation>
    </message>
    <message>
        <source>The recorded file could not be found:
%1</source>
        <translation>No se encontró el archivo grabado:
%1</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; '%1' was not added. Please try again.</source>
        <translation>La salida está ocupada y no se pausó a tiempo; «%1» no se añadió. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>'%1' was added to the source list but could not be placed on the timeline; you can add it by dragging.</source>
        <translation>«%1» se añadió a la lista de fuentes, pero no se pudo colocar en la línea de tiempo; puede añadirlo arrastrándolo.</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>The playlist's sources could not be added while the output was busy. Please try again.</source>
        <translation>No se pudieron añadir las fuentes de la lista de reproducción mientras la salida estaba ocupada. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Guardar lista de reproducción</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nombre de la lista:</translation>
    </message>
    <message>
        <source>"%1" cannot be used as a playlist name. Please type a name without folders or special characters.</source>
        <translation>«%1» no se puede usar como nombre de lista de reproducción. Escriba un nombre sin carpetas ni caracteres especiales.</translation>
    </message>
    <message>
        <source>A playlist named "%1" already exists. Replace it?</source>
        <translation>Ya existe una lista de reproducción llamada «%1». ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>Save Playlist As</source>
        <translation>Guardar lista de reproducción como</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>A new project is being created.</source>
        <translation>Se está creando un proyecto nuevo.</translation>
    </message>
    <message>
        <source>A playlist timeline is open and it will be reset.

Do you want to save the playlist first?</source>
        <translation>Hay una línea de tiempo de lista de reproducción abierta y se restablecerá.

¿Desea guardar primero la lista de reproducción?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Close Playlist Editor</source>
        <translation>Cerrar el editor de listas</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Open Scheduling Screen</source>
        <translation>Abrir la pantalla de programación</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Renderizar</translation>
    </message>
    <message>
        <source>Render as HPX (Art-Net Record)...</source>
        <translation>Renderizar como HPX (grabación Art-Net)...</translation>
    </message>
    <message>
        <source>Render as MP4 (Video)...</source>
        <translation>Renderizar como MP4 (vídeo)...</translation>
    </message>
    <message>
        <source>A render is already running.</source>
        <translation>Ya hay un renderizado en curso.</translation>
    </message>
    <message>
        <source>The timeline is empty. Add at least one animation before rendering.</source>
        <translation>La línea de tiempo está vacía. Añada al menos una animación antes de renderizar.</translation>
    </message>
    <message>
        <source>The file name contains characters that are not allowed: %1</source>
        <translation>El nombre de archivo contiene caracteres no permitidos: %1</translation>
    </message>
    <message>
        <source>The playlist preview is not ready.</source>
        <translation>La vista previa de la lista de reproducción no está lista.</translation>
    </message>
    <message>
        <source>The patch has no groups to render.</source>
        <translation>El patch no tiene grupos que renderizar.</translation>
    </message>
    <message>
        <source>The selected group for the video could not be found.</source>
        <translation>No se encontró el grupo seleccionado para el vídeo.</translation>
    </message>
    <message>
        <source>Set Target Group</source>
        <translation>Definir grupo de destino</translation>
    </message>
    <message>
        <source>Select Target Group:</source>
        <translation>Seleccionar grupo de destino:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; the source was not added. Please try again.</source>
        <translation>La salida está ocupada y no se pausó a tiempo; la fuente no se añadió. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Add Source</source>
        <translation>Añadir fuente</translation>
    </message>
    <message>
        <source>The animation file could not be opened: %1</source>
        <translation>No se pudo abrir el archivo de animación: %1</translation>
    </message>
    <message>
        <source>Invalid animation file (missing preset id): %1</source>
        <translation>Archivo de animación no válido (falta el id del preset): %1</translation>
    </message>
    <message>
        <source>The animation file could not be loaded: %1</source>
        <translation>No se pudo cargar el archivo de animación: %1</translation>
    </message>
    <message>
        <source>'%1' is already in the list.</source>
        <translation>«%1» ya está en la lista.</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>Grabador de pantalla</translation>
    </message>
    <message>
        <source>A block is on layer %1, but a playlist has layers 0 to %2.</source>
        <translation>Un bloque está en la capa %1, pero una lista de reproducción tiene las capas 0 a %2.</translation>
    </message>
    <message>
        <source>The playlist could not be opened:
%1</source>
        <translation>No se pudo abrir la lista de reproducción:
%1</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Nueva lista de reproducción</translation>
    </message>
    <message>
        <source>The current playlist has changes. Do you want to save it?</source>
        <translation>La lista de reproducción actual tiene cambios. ¿Desea guardarla?</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Abrir lista de reproducción</translation>
    </message>
    <message>
        <source>The current playlist has changes. Do you want to save it before opening another one?</source>
        <translation>La lista de reproducción actual tiene cambios. ¿Desea guardarla antes de abrir otra?</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Source '%1' added.</source>
        <translation>Fuente '%1' añadida.</translation>
    </message>
    <message>
        <source>Import Sources</source>
        <translation>Importar fuentes</translation>
    </message>
    <message>
        <source>Unsaved Playlist</source>
        <translation>Lista de reproducción sin guardar</translation>
    </message>
    <message>
        <source>The playlist timeline has changes that are not saved.</source>
        <translation>La línea de tiempo de la lista de reproducción tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Do you want to save the playlist before closing?</source>
        <translation>¿Desea guardar la lista de reproducción antes de cerrar?</translation>
    </message>
    <message>
        <source>The playlist could not be opened.</source>
        <translation>No se pudo abrir la lista de reproducción.</translation>
    </message>
    <message>
        <source>The playlist could not be saved.</source>
        <translation>No se pudo guardar la lista de reproducción.</translation>
    </message>
    <message>
        <source>Halvora Playlist (*.hpn)</source>
        <translation>Lista de reproducción de Halvora (*.hpn)</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Another project is being opened.</source>
        <translation>Se está abriendo otro proyecto.</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Capa %1</translation>
    </message>
    <message>
        <source>NewPlaylist</source>
        <extracomment>The playlist name proposed when a project's playlist is saved for the first time: a single word, no spaces or special characters.</extracomment>
        <translation>NuevaListaDeReproducción</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>Sin grupo</translation>
    </message>
    <message>
        <source>Render anyway?</source>
        <translation>¿Renderizar de todos modos?</translation>
    </message>
    <message>
        <source>A block shows nothing. %1</source>
        <translation>Un bloque no muestra nada. %1</translation>
    </message>
    <message>
        <source>%1 blocks show nothing. The first: %2</source>
        <translation>%1 bloques no muestran nada. El primero: %2</translation>
    </message>
    <message>
        <source>These blocks show nothing, here, on the outputs and in a render, until their files can be shown:</source>
        <translation>Estos bloques no muestran nada, ni aquí, ni en las salidas, ni al renderizar, hasta que sus archivos se puedan mostrar:</translation>
    </message>
    <message>
        <source>The files of these blocks cannot be shown, so they would come out black:</source>
        <translation>Los archivos de estos bloques no se pueden mostrar, por lo que saldrían en negro:</translation>
    </message>
    <message>
        <source>Sources added: %1</source>
        <translation>Fuentes añadidas: %1</translation>
    </message>
    <message>
        <source>Supported Files (%1);;Animation Files (%2);;Image Files (%3);;Video Files (%4);;Audio Files (%5);;All Files (*)</source>
        <translation>Archivos compatibles (%1);;Archivos de animación (%2);;Archivos de imagen (%3);;Archivos de vídeo (%4);;Archivos de audio (%5);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>No añadidos:</translation>
    </message>
    <message>
        <source>The audio file %1 could not be read or is corrupted.</source>
        <translation>No se pudo leer el archivo de audio %1 o está dañado.</translation>
    </message>
</context>
<context>
    <name>PresetFileStore</name>
    <message>
        <source>Error: The preset could not be loaded because the renderer did not pause.</source>
        <translation>Error: No se pudo cargar el preset porque el renderizador no se pausó.</translation>
    </message>
    <message>
        <source>The animation is no longer in the library.</source>
        <translation>La animación ya no está en la biblioteca.</translation>
    </message>
    <message>
        <source>Open Animation</source>
        <translation>Abrir animación</translation>
    </message>
    <message>
        <source>The animation could not be opened.</source>
        <translation>No se pudo abrir la animación.</translation>
    </message>
    <message>
        <source>The file names no animation type this program knows.</source>
        <translation>El archivo no indica ningún tipo de animación que este programa conozca.</translation>
    </message>
</context>
<context>
    <name>PresetLibrary</name>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>2D Anim</source>
        <translation>Anim. 2D</translation>
    </message>
    <message>
        <source>3D Anim</source>
        <translation>Anim. 3D</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>Cinética</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importados</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is not a project file (%1 at byte %2).</source>
        <translation>El archivo no es un archivo de proyecto (%1 en el byte %2).</translation>
    </message>
    <message>
        <source>The file is not a project file (it holds no JSON object).</source>
        <translation>El archivo no es un archivo de proyecto (no contiene ningún objeto JSON).</translation>
    </message>
</context>
<context>
    <name>ProjectSave</name>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>No escrito: %1</translation>
    </message>
    <message>
        <source>Not written either, so that the project's files stay together:</source>
        <translation>Tampoco se escribieron, para que los archivos del proyecto sigan siendo coherentes:</translation>
    </message>
    <message>
        <source>Written before the failure:</source>
        <translation>Escritos antes del error:</translation>
    </message>
    <message>
        <source>No file of the project was changed.</source>
        <translation>No se modificó ningún archivo del proyecto.</translation>
    </message>
    <message>
        <source>The project is still open with all its changes.</source>
        <translation>El proyecto sigue abierto con todos sus cambios.</translation>
    </message>
    <message>
        <source>The project that was open before is open again: %1</source>
        <translation>El proyecto que estaba abierto antes vuelve a estar abierto: %1</translation>
    </message>
    <message>
        <source>Folder not made: %1</source>
        <translation>Carpeta no creada: %1</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>No escritos:</translation>
    </message>
    <message>
        <source>A copy of it was saved in %1</source>
        <translation>Se guardó una copia en %1</translation>
    </message>
    <message>
        <source>No copy of it could be written to %1 either: %2</source>
        <translation>Tampoco se pudo escribir una copia en %1: %2</translation>
    </message>
    <message>
        <source>No copy of it could be written to %1 either.</source>
        <translation>Tampoco se pudo escribir una copia en %1.</translation>
    </message>
    <message>
        <source>The copy lacks these files, which could not be read:</source>
        <translation>A la copia le faltan estos archivos, que no se pudieron leer:</translation>
    </message>
    <message>
        <source>The copy uses these files where they are, without copies of them:</source>
        <translation>La copia usa estos archivos donde están, sin copiarlos:</translation>
    </message>
</context>
<context>
    <name>ProjetItemWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>The project file is not at %1 any more: it was moved, renamed or deleted, or its drive is not attached. Opening it offers to remove it from the list.</source>
        <translation>El archivo del proyecto ya no está en %1: se movió, se cambió de nombre o se eliminó, o su unidad no está conectada. Al abrirlo se ofrece quitarlo de la lista.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Carpeta de archivos</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Acceso directo</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valor:</translation>
    </message>
</context>
<context>
    <name>RecentProjectItemWidget</name>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Remove Project from List</source>
        <translation>Quitar el proyecto de la lista</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>Doble clic para abrir</translation>
    </message>
</context>
<context>
    <name>RecentProjectsList</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Remove this project from the recent list? The project file itself will not be deleted.</source>
        <translation>¿Quitar este proyecto de la lista de recientes? El archivo del proyecto no se eliminará.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The project was not found at the given location. The entry is being removed from the list.</source>
        <translation>No se encontró el proyecto en la ubicación indicada. La entrada se quitará de la lista.</translation>
    </message>
    <message>
        <source>This project</source>
        <translation>Este proyecto</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseNoteWindow</name>
    <message>
        <source>Release Notes: v%1</source>
        <translation>Notas de la versión: v%1</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Release notes are not available on this computer yet.

They are downloaded automatically after an update.</source>
        <translation>Las notas de la versión aún no están disponibles en este equipo.

Se descargan automáticamente tras una actualización.</translation>
    </message>
</context>
<context>
    <name>RemoveChoiceDialog</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>RunningCopy</name>
    <message>
        <source>Halvora ILO</source>
        <translation>Halvora ILO</translation>
    </message>
    <message>
        <source>Halvora ILO is already running.</source>
        <translation>Halvora ILO ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Another copy opens windows of its own and sends to the network beside the running one. Show the running copy instead?</source>
        <translation>Otra copia abre sus propias ventanas y envía a la red junto a la que ya se ejecuta. ¿Mostrar la copia en ejecución en su lugar?</translation>
    </message>
    <message>
        <source>Show the Running Copy</source>
        <translation>Mostrar la copia en ejecución</translation>
    </message>
    <message>
        <source>Start Another Copy</source>
        <translation>Iniciar otra copia</translation>
    </message>
    <message>
        <source>Halvora ILO is running, but it did not answer.</source>
        <translation>Halvora ILO se está ejecutando, pero no ha respondido.</translation>
    </message>
    <message>
        <source>It may be busy. Bring its window to the front from the task bar, or start the program again to open another copy.</source>
        <translation>Puede que esté ocupado. Traiga su ventana al frente desde la barra de tareas o inicie el programa de nuevo para abrir otra copia.</translation>
    </message>
    <message>
        <source>Halvora ILO (another copy is running)</source>
        <translation>Halvora ILO (se está ejecutando otra copia)</translation>
    </message>
</context>
<context>
    <name>SceneButtonContainer</name>
    <message>
        <source>Scene %1</source>
        <translation>Escena %1</translation>
    </message>
</context>
<context>
    <name>SceneItemButton</name>
    <message>
        <source>Scene %1</source>
        <translation>Escena %1</translation>
    </message>
</context>
<context>
    <name>SceneProfileWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Esp. de color</translation>
    </message>
    <message>
        <source>CMY</source>
        <translation>CMY</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>LAB</source>
        <translation>LAB</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>YUV</source>
        <translation>YUV</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Saved Colors</source>
        <translation>Colores guardados</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Color destino</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Clr 
All</source>
        <translation>Borrar
todo</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all colors?</source>
        <translation>¿Seguro que desea eliminar todos los colores?</translation>
    </message>
</context>
<context>
    <name>SchedulingInfoWindow</name>
    <message>
        <source>Double-click to rename</source>
        <translation>Doble clic para renombrar</translation>
    </message>
    <message>
        <source>Recalculated from the schedule's date, mode (manual / sunrise / sunset), offset and location.</source>
        <translation>Recalculado a partir de la fecha, el modo (manual / amanecer / atardecer), el desfase y la ubicación de la programación.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Play Forever is enabled.</source>
        <translation>«Reproducir siempre» está activado.</translation>
    </message>
    <message>
        <source>Scheduling Info</source>
        <translation>Información de la programación</translation>
    </message>
    <message>
        <source>Schedulings Overview</source>
        <translation>Resumen de programaciones</translation>
    </message>
    <message>
        <source>Reset Selected Scheduling</source>
        <translation>Restablecer programación seleccionada</translation>
    </message>
    <message>
        <source>Reset All Schedulings</source>
        <translation>Restablecer todas las programaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Ajustes de tiempo</translation>
    </message>
    <message>
        <source>Select Playlist</source>
        <translation>Seleccionar lista de reproducción</translation>
    </message>
    <message>
        <source>No Playlist</source>
        <translation>Sin lista de reproducción</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Halvora Playlist (*.hpn)</source>
        <translation>Lista de reproducción de Halvora (*.hpn)</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <source>Please select a scheduling to reset.</source>
        <translation>Seleccione una programación para restablecerla.</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Confirmar restablecimiento</translation>
    </message>
    <message>
        <source>Are you sure you want to reset scheduling '%1'?
All its settings will be lost.</source>
        <translation>¿Seguro que quiere restablecer la programación «%1»?
Se perderán todos sus ajustes.</translation>
    </message>
    <message>
        <source>Confirm Reset All</source>
        <translation>Confirmar restablecer todo</translation>
    </message>
    <message>
        <source>Are you sure you want to reset ALL schedulings?
This action cannot be undone.</source>
        <translation>¿Seguro que quiere restablecer TODAS las programaciones?
Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (no se puede leer)</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2 When this scheduling plays, the outputs show the live scenes.</source>
        <translation>La lista de reproducción %1 no se puede leer: %2 Cuando se reproduzca esta programación, las salidas mostrarán las escenas en vivo.</translation>
    </message>
    <message>
        <source>%1 (a block shows nothing)</source>
        <translation>%1 (un bloque no muestra nada)</translation>
    </message>
    <message>
        <source>%1 (%2 blocks show nothing)</source>
        <translation>%1 (%2 bloques no muestran nada)</translation>
    </message>
    <message>
        <source>When this scheduling plays, these blocks of the playlist %1 show nothing until their files can be shown; the rest plays on:</source>
        <translation>Cuando se reproduzca esta programación, estos bloques de la lista de reproducción %1 no mostrarán nada hasta que sus archivos se puedan mostrar; el resto se sigue reproduciendo:</translation>
    </message>
</context>
<context>
    <name>SchedulingSettingsWindow</name>
    <message>
        <source>Scheduling Profile</source>
        <translation>Perfil de programación</translation>
    </message>
    <message>
        <source>Scheduling Name</source>
        <translation>Nombre de la programación</translation>
    </message>
    <message>
        <source>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaaNaNaNaNaNaNa</source>
        <translation>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaaNaNaNaNaNaNa</translation>
    </message>
    <message>
        <source>Scheduling Priority</source>
        <translation>Prioridad de la programación</translation>
    </message>
    <message>
        <source>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNa</source>
        <translation>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNa</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Play Forever</source>
        <translation>Reproducir siempre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>Scheduling Settings</source>
        <translation>Ajustes de programación</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Fecha inicio</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desfase</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Días laborables</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fin de semana</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message>
        <source>Scheduling name (synchronised with the Scheduling window and the Scheduling Info table)</source>
        <translation>Nombre de la programación (sincronizado con la ventana Programación y la tabla de información)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Load Scheduling</source>
        <translation>Cargar programación</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Scheduling loaded successfully.</source>
        <translation>Programación cargada correctamente.</translation>
    </message>
    <message>
        <source>Save Scheduling</source>
        <translation>Guardar programación</translation>
    </message>
    <message>
        <source>Scheduling Name:</source>
        <translation>Nombre de la programación:</translation>
    </message>
    <message>
        <source>Failed to save the scheduling.</source>
        <translation>No se pudo guardar la programación.</translation>
    </message>
    <message>
        <source>Scheduling saved successfully.</source>
        <translation>Programación guardada correctamente.</translation>
    </message>
    <message>
        <source>Select a Color</source>
        <translation>Seleccione un color</translation>
    </message>
    <message>
        <source>The scheduling could not be saved.</source>
        <translation>No se pudo guardar la programación.</translation>
    </message>
    <message>
        <source>The scheduling file could not be opened.</source>
        <translation>No se pudo abrir el archivo de programación.</translation>
    </message>
    <message>
        <source>Halvora Scheduling (*.hpl)</source>
        <translation>Programación de Halvora (*.hpl)</translation>
    </message>
    <message>
        <source>New Scheduling</source>
        <translation>Nueva programación</translation>
    </message>
    <message>
        <source>Scheduling Time Settings</source>
        <translation>Ajustes de tiempo de la programación</translation>
    </message>
    <message>
        <source>Do you want to save them to a scheduling file first?</source>
        <translation>¿Desea guardarlos primero en un archivo de programación?</translation>
    </message>
    <message>
        <source>Scheduling '%1' is reset to its defaults: its playlist, times and location settings are lost.</source>
        <translation>La programación «%1» se restablece a sus valores predeterminados: se pierden su lista de reproducción, horarios y ubicación.</translation>
    </message>
    <message>
        <source>The settings of this scheduling will be replaced by those of the file.</source>
        <translation>Los ajustes de esta programación se sustituirán por los del archivo.</translation>
    </message>
    <message>
        <source>Times in computer time (%1)</source>
        <translation>Horas en la hora del equipo (%1)</translation>
    </message>
    <message>
        <source>No country</source>
        <translation>Ningún país</translation>
    </message>
    <message>
        <source>No state</source>
        <translation>Ningún estado</translation>
    </message>
    <message>
        <source>No city</source>
        <translation>Ninguna ciudad</translation>
    </message>
</context>
<context>
    <name>SchedulingWindow</name>
    <message>
        <source>Scheduling</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Scheduling Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Play From Scheduling</source>
        <translation>Reproducir según programación</translation>
    </message>
    <message>
        <source>Scheduling Priority:</source>
        <translation>Prioridad:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>New Scheduling 1</source>
        <translation>Nueva programación 1</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>Definir prioridad</translation>
    </message>
    <message>
        <source>Playlist Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Are you sure you want to delete scheduling '%1' (Sched %2)?</source>
        <translation>¿Seguro que desea eliminar la programación «%1» (Prog. %2)?</translation>
    </message>
    <message>
        <source>Its playlist and time settings will be lost. The following schedulings will move up by one. This action cannot be undone.</source>
        <translation>Se perderán su lista de reproducción y sus ajustes de tiempo. Las programaciones siguientes subirán un puesto. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Sched %1</source>
        <translation>Prog. %1</translation>
    </message>
    <message>
        <source>Add scheduling</source>
        <translation>Añadir programación</translation>
    </message>
    <message>
        <source>Maximum 150 scheduling items</source>
        <translation>Máximo 150 programaciones</translation>
    </message>
    <message>
        <source>Priority Conflict</source>
        <translation>Conflicto de prioridad</translation>
    </message>
    <message>
        <source>The entered priority value conflicts with the priority of scheduling '%1'.
Would you like to change the existing priorities?</source>
        <translation>El valor de prioridad introducido entra en conflicto con la prioridad de la programación «%1».
¿Desea cambiar las prioridades existentes?</translation>
    </message>
    <message>
        <source>The two priorities will be swapped.</source>
        <translation>Se intercambiarán las dos prioridades.</translation>
    </message>
    <message>
        <source>In the playlist %1 these blocks show nothing until their files can be shown:</source>
        <translation>En la lista de reproducción %1 estos bloques no muestran nada hasta que sus archivos se puedan mostrar:</translation>
    </message>
    <message>
        <source>The scheduled playlist %1 cannot be read</source>
        <translation>La lista de reproducción programada %1 no se puede leer</translation>
    </message>
    <message>
        <source>%1, so the outputs show the live scenes (scheduling "%2"). %3 File: %4</source>
        <translation>%1, por lo que las salidas muestran las escenas en vivo (programación «%2»). %3 Archivo: %4</translation>
    </message>
    <message>
        <source>Block %1 of the scheduled playlist %2 shows nothing</source>
        <translation>El bloque %1 de la lista de reproducción programada %2 no muestra nada</translation>
    </message>
    <message>
        <source>Block %1 and %2 more of the scheduled playlist %3 show nothing</source>
        <translation>El bloque %1 y %2 más de la lista de reproducción programada %3 no muestran nada</translation>
    </message>
    <message>
        <source>%1: %2. The rest plays on (scheduling "%3").</source>
        <translation>%1: %2. El resto se sigue reproduciendo (programación «%3»).</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureRecorder</name>
    <message>
        <source>The desktop cannot be captured on Wayland; start the program in an X11 session (QT_QPA_PLATFORM=xcb).</source>
        <translation>En Wayland no se puede capturar el escritorio; inicie el programa en una sesión X11 (QT_QPA_PLATFORM=xcb).</translation>
    </message>
</context>
<context>
    <name>SimClusterModel</name>
    <message>
        <source>Load ≈ %1 · %2 A @ %3 V (peak %4)</source>
        <translation>Carga ≈ %1 · %2 A a %3 V (pico %4)</translation>
    </message>
    <message>
        <source>Data line: %1 px → max %2 fps</source>
        <translation>Línea de datos: %1 px → máx. %2 fps</translation>
    </message>
</context>
<context>
    <name>SimulationExportDialog</name>
    <message>
        <source>Record Simulation</source>
        <translation>Grabar simulación</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantener relación de aspecto</translation>
    </message>
    <message>
        <source>Duration for each animation (hh:mm:ss)</source>
        <translation>Duración de cada animación (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Animate night cycle (17:00 -&gt; 04:00) during recording</source>
        <translation>Animar el ciclo nocturno (17:00 -&gt; 04:00) durante la grabación</translation>
    </message>
    <message>
        <source>Total Recorded: %1</source>
        <translation>Total grabado: %1</translation>
    </message>
    <message>
        <source>Cancel / Abort</source>
        <translation>Cancelar / abortar</translation>
    </message>
    <message>
        <source>Record Animation</source>
        <translation>Grabar animación</translation>
    </message>
    <message>
        <source>Save and Finish</source>
        <translation>Guardar y terminar</translation>
    </message>
    <message>
        <source>Save Video</source>
        <translation>Guardar vídeo</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>Abort Recording</source>
        <translation>Abortar grabación</translation>
    </message>
    <message>
        <source>Recording is currently in progress. Abort this clip?</source>
        <translation>Hay una grabación en curso. ¿Abortar este clip?</translation>
    </message>
    <message>
        <source>Cancel Session</source>
        <translation>Cancelar sesión</translation>
    </message>
    <message>
        <source>Cancel the entire recording session? All recorded clips will be lost.</source>
        <translation>¿Cancelar toda la sesión de grabación? Se perderán todos los clips grabados.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Grabando...</translation>
    </message>
    <message>
        <source>Record Clip</source>
        <translation>Grabar clip</translation>
    </message>
</context>
<context>
    <name>SimulationExportSession</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found!</source>
        <translation>¡No se encontró ffmpeg!</translation>
    </message>
    <message>
        <source>Failed to start ffmpeg encoder.</source>
        <translation>No se pudo iniciar el codificador ffmpeg.</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Música de fondo</translation>
    </message>
    <message>
        <source>The selected MP3 file was not found. Select another file or clear the selection.</source>
        <translation>No se encontró el archivo MP3 seleccionado. Seleccione otro archivo o borre la selección.</translation>
    </message>
    <message>
        <source>Failed to start recording engine.</source>
        <translation>No se pudo iniciar el motor de grabación.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>The video could not be encoded. Check the selected MP3 file and try again.</source>
        <translation>No se pudo codificar el vídeo. Compruebe el archivo MP3 seleccionado y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Recording saved successfully!
%1</source>
        <translation>¡Grabación guardada correctamente!
%1</translation>
    </message>
    <message>
        <source>Failed to save video to destination.</source>
        <translation>No se pudo guardar el vídeo en el destino.</translation>
    </message>
    <message>
        <source>Temporary recording file not found.</source>
        <translation>No se encontró el archivo temporal de grabación.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>The recording is not lost: save it somewhere else, or keep it for later in the program's folder.</source>
        <translation>La grabación no se ha perdido: guárdela en otro lugar o consérvela para más tarde en la carpeta del programa.</translation>
    </message>
    <message>
        <source>Save Elsewhere...</source>
        <translation>Guardar en otro lugar...</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>Conservar para más tarde</translation>
    </message>
    <message>
        <source>Recording Kept</source>
        <translation>Grabación conservada</translation>
    </message>
    <message>
        <source>The recording was kept here:
%1</source>
        <translation>La grabación se ha conservado aquí:
%1</translation>
    </message>
    <message>
        <source>The recording could not be moved to a safe place. Copy it elsewhere before you record again, which clears this file:
%1</source>
        <translation>No se pudo mover la grabación a un lugar seguro. Cópiela a otro lugar antes de volver a grabar, ya que eso borra este archivo:
%1</translation>
    </message>
    <message>
        <source>Recording Not Kept</source>
        <translation>Grabación no conservada</translation>
    </message>
    <message>
        <source>Clip recording aborted. The video keeps what was recorded so far (%1).</source>
        <translation>Grabación del clip abortada. El vídeo conserva lo grabado hasta ahora (%1).</translation>
    </message>
    <message>
        <source>Clip recording aborted. Nothing has been recorded yet.</source>
        <translation>Grabación del clip abortada. Todavía no se ha grabado nada.</translation>
    </message>
</context>
<context>
    <name>SimulationWindow</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Record / Export</source>
        <translation>Grabar / exportar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Realistic (New)</source>
        <translation>Realista (nueva)</translation>
    </message>
    <message>
        <source>Classic (Legacy)</source>
        <translation>Clásica (antigua)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Simulation Guide</source>
        <translation>Guía de simulación</translation>
    </message>
    <message>
        <source>CLUSTER BEING EDITED</source>
        <translation>CLÚSTER EN EDICIÓN</translation>
    </message>
    <message>
        <source>All Clusters  (edit together)</source>
        <translation>Todos los clústeres  (editar juntos)</translation>
    </message>
    <message>
        <source>Copy this fixture to all clusters</source>
        <translation>Copiar este fixture a todos los clústeres</translation>
    </message>
    <message>
        <source>LED FIXTURE</source>
        <translation>FIXTURE LED</translation>
    </message>
    <message>
        <source>Library…</source>
        <translation>Biblioteca…</translation>
    </message>
    <message>
        <source>Pick the fixture or pixel IC used on site</source>
        <translation>Elegir el fixture o IC de píxel usado en la instalación</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore the selected fixture's parameters</source>
        <translation>Restaurar los parámetros del fixture seleccionado</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Save the current parameters as a custom fixture</source>
        <translation>Guardar los parámetros actuales como fixture personalizado</translation>
    </message>
    <message>
        <source>Fixture settings below apply only to "%1"  ·  %2</source>
        <translation>Los ajustes de fixture siguientes solo se aplican a «%1»  ·  %2</translation>
    </message>
    <message>
        <source>Fixture settings below apply to all %1 clusters.</source>
        <translation>Los ajustes de fixture siguientes se aplican a los %1 clústeres.</translation>
    </message>
    <message>
        <source>  (modified)</source>
        <translation>  (modificado)</translation>
    </message>
    <message>
        <source>PWM %1 Hz</source>
        <translation>PWM %1 Hz</translation>
    </message>
    <message>
        <source>Patch %1 channel drives this emitter</source>
        <translation>El canal %1 del patch controla este emisor</translation>
    </message>
    <message>
        <source>Wall illuminance at full white, along the beam: 1 m ≈ %1 lx · 3 m ≈ %2 lx · 6 m ≈ %3 lx</source>
        <translation>Iluminancia en pared a blanco completo, a lo largo del haz: 1 m ≈ %1 lx · 3 m ≈ %2 lx · 6 m ≈ %3 lx</translation>
    </message>
    <message>
        <source>Save Custom Fixture</source>
        <translation>Guardar fixture personalizado</translation>
    </message>
    <message>
        <source>Name of the fixture as used on site:</source>
        <translation>Nombre del fixture tal como se usa en la instalación:</translation>
    </message>
    <message>
        <source>Based on %1</source>
        <translation>Basado en %1</translation>
    </message>
    <message>
        <source>The simulation guide is missing from this build.</source>
        <translation>Falta la guía de simulación en esta compilación.</translation>
    </message>
    <message>
        <source>The guide could not be written to:
%1</source>
        <translation>No se pudo escribir la guía en:
%1</translation>
    </message>
    <message>
        <source>No PDF viewer could open the guide. It is saved here:
%1</source>
        <translation>Ningún visor de PDF pudo abrir la guía. Está guardada aquí:
%1</translation>
    </message>
    <message>
        <source>LED Simulation</source>
        <translation>Simulación LED</translation>
    </message>
    <message>
        <source>Render: 0.00 ms</source>
        <translation>Renderizado: 0.00 ms</translation>
    </message>
    <message>
        <source>Render: %1 ms</source>
        <translation>Renderizado: %1 ms</translation>
    </message>
    <message>
        <source>EMITTERS &amp; DRIVER</source>
        <translation>EMISORES Y DRIVER</translation>
    </message>
    <message>
        <source>W Chip CCT</source>
        <translation>CCT del chip W</translation>
    </message>
    <message>
        <source>CW Chip CCT</source>
        <translation>CCT del chip CW</translation>
    </message>
    <message>
        <source>WW Chip CCT</source>
        <translation>CCT del chip WW</translation>
    </message>
    <message>
        <source>3-ch Personality White</source>
        <translation>Blanco en modo de 3 canales</translation>
    </message>
    <message>
        <source>DMX → Light Curve (γ)</source>
        <translation>DMX → curva de luz (γ)</translation>
    </message>
    <message>
        <source>Grayscale Depth</source>
        <translation>Profundidad de grises</translation>
    </message>
    <message>
        <source>OPTICS</source>
        <translation>ÓPTICA</translation>
    </message>
    <message>
        <source>LED Type</source>
        <translation>Tipo de LED</translation>
    </message>
    <message>
        <source>Optical Mode</source>
        <translation>Modo óptico</translation>
    </message>
    <message>
        <source>Smooth Effect</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Diffuser / Cover</source>
        <translation>Difusor / cubierta</translation>
    </message>
    <message>
        <source>LED Chips per Pixel</source>
        <translation>Chips LED por píxel</translation>
    </message>
    <message>
        <source>Pixel Pitch</source>
        <translation>Separación de píxeles</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>Luminous Flux / Pixel</source>
        <translation>Flujo luminoso / píxel</translation>
    </message>
    <message>
        <source>Beam Angle H</source>
        <translation>Ángulo de haz H</translation>
    </message>
    <message>
        <source>Beam Angle V</source>
        <translation>Ángulo de haz V</translation>
    </message>
    <message>
        <source>Beam Edge (field / beam)</source>
        <translation>Borde del haz (campo / haz)</translation>
    </message>
    <message>
        <source>Wall Setback</source>
        <translation>Distancia a la pared</translation>
    </message>
    <message>
        <source>Tilt towards Wall</source>
        <translation>Inclinación hacia la pared</translation>
    </message>
    <message>
        <source>Aim Direction</source>
        <translation>Dirección de apuntado</translation>
    </message>
    <message>
        <source>Diffuser Transm.</source>
        <translation>Transm. del difusor</translation>
    </message>
    <message>
        <source>Visual Core Size</source>
        <translation>Tamaño del núcleo visible</translation>
    </message>
    <message>
        <source>Halo Spread</source>
        <translation>Difusión del halo</translation>
    </message>
    <message>
        <source>Light Uniformity</source>
        <translation>Uniformidad de la luz</translation>
    </message>
    <message>
        <source>ELECTRICAL &amp; ENVIRONMENT</source>
        <translation>ELECTRICIDAD Y ENTORNO</translation>
    </message>
    <message>
        <source>Power Feed</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>Simulate data line refresh limit</source>
        <translation>Simular el límite de refresco de la línea de datos</translation>
    </message>
    <message>
        <source>Ambient Temp (°C)</source>
        <translation>Temp. ambiente (°C)</translation>
    </message>
    <message>
        <source>Operating Age</source>
        <translation>Tiempo de uso</translation>
    </message>
    <message>
        <source>Chip-to-chip Deviation</source>
        <translation>Desviación entre chips</translation>
    </message>
    <message>
        <source>Surface Dirt</source>
        <translation>Suciedad en la superficie</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>CÁMARA</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Camera White Balance</source>
        <translation>Balance de blancos de la cámara</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>Obturador de la cámara</translation>
    </message>
    <message>
        <source>Highlight Bleach</source>
        <translation>Blanqueo de altas luces</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bloom / Atmos</source>
        <translation>Bloom / atmósfera</translation>
    </message>
    <message>
        <source>Diffraction Glare</source>
        <translation>Destello por difracción</translation>
    </message>
    <message>
        <source>Sensor Noise</source>
        <translation>Ruido del sensor</translation>
    </message>
    <message>
        <source>Chromatic Aberr.</source>
        <translation>Aberración cromática</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Viñeteado</translation>
    </message>
    <message>
        <source>Lens Distortion</source>
        <translation>Distorsión de la lente</translation>
    </message>
    <message>
        <source>Persistence</source>
        <translation>Persistencia</translation>
    </message>
    <message>
        <source>Off (white chip dark)</source>
        <translation>Apagado (chip blanco oscuro)</translation>
    </message>
    <message>
        <source>Min RGB (Smart White)</source>
        <translation>RGB mínimo (Smart White)</translation>
    </message>
    <message>
        <source>Energy swap (RGB → W)</source>
        <translation>Intercambio de energía (RGB → W)</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>Luma</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>8-bit (256 steps)</source>
        <translation>8 bits (256 pasos)</translation>
    </message>
    <message>
        <source>12-bit (4,096 steps)</source>
        <translation>12 bits (4096 pasos)</translation>
    </message>
    <message>
        <source>16-bit (65,536 steps)</source>
        <translation>16 bits (65 536 pasos)</translation>
    </message>
    <message>
        <source>Dot (Radial)</source>
        <translation>Punto (radial)</translation>
    </message>
    <message>
        <source>Linear (Rectangular)</source>
        <translation>Lineal (rectangular)</translation>
    </message>
    <message>
        <source>Direct view (emissive)</source>
        <translation>Visión directa (emisivo)</translation>
    </message>
    <message>
        <source>Wash / graze (lights the facade)</source>
        <translation>Baño / rasante (ilumina la fachada)</translation>
    </message>
    <message>
        <source>Hybrid (both)</source>
        <translation>Híbrido (ambos)</translation>
    </message>
    <message>
        <source>Classic (legacy look)</source>
        <translation>Clásico (aspecto anterior)</translation>
    </message>
    <message>
        <source>Clear / direct view</source>
        <translation>Transparente / visión directa</translation>
    </message>
    <message>
        <source>Optic lens</source>
        <translation>Lente óptica</translation>
    </message>
    <message>
        <source>Flat opal</source>
        <translation>Opal plano</translation>
    </message>
    <message>
        <source>Square diffuser</source>
        <translation>Difusor cuadrado</translation>
    </message>
    <message>
        <source>Radius diffuser</source>
        <translation>Difusor redondeado</translation>
    </message>
    <message>
        <source>Round dome / neon</source>
        <translation>Cúpula redonda / neón</translation>
    </message>
    <message>
        <source>Single feed (start of run)</source>
        <translation>Alimentación única (inicio del tramo)</translation>
    </message>
    <message>
        <source>Fed from both ends</source>
        <translation>Alimentado por ambos extremos</translation>
    </message>
    <message>
        <source>Power injected (no drop)</source>
        <translation>Inyección de corriente (sin caída)</translation>
    </message>
    <message>
        <source>Colour temperature of the fixture's white chip. The patch's W channel (computed with the project's White Channel settings, exactly like the DMX output) is rendered with this chip.</source>
        <translation>Temperatura de color del chip blanco del aparato. El canal W del patch (calculado con los ajustes de canal blanco del proyecto, exactamente como la salida DMX) se representa con este chip.</translation>
    </message>
    <message>
        <source>Cool white chip of a Dynamic White / RGBCCT fixture, driven by the patch's CW channel.</source>
        <translation>Chip blanco frío de un aparato Dynamic White / RGBCCT, controlado por el canal CW del patch.</translation>
    </message>
    <message>
        <source>Warm white chip of a Dynamic White / RGBCCT fixture, driven by the patch's WW channel.</source>
        <translation>Chip blanco cálido de un aparato Dynamic White / RGBCCT, controlado por el canal WW del patch.</translation>
    </message>
    <message>
        <source>Used only for LEDs that the patch drives with R, G, B alone: how the fixture's own processor derives its W chip (e.g. Veyra Sword 3-ch Smart White, or another maker's automatic white).</source>
        <translation>Solo para los LED que el patch controla únicamente con R, G, B: cómo el procesador propio del aparato obtiene su chip W (p. ej., Veyra Sword Smart White de 3 canales o el blanco automático de otro fabricante).</translation>
    </message>
    <message>
        <source>Dimming curve of the driver IC / fixture: light = (DMX/255)^γ. 1.0 = linear PWM IC driven directly (WS2811, WS2812B, SK6812 without controller gamma) - mid tones look washed out on site. 2.2 = internal or controller gamma (TM512AC, 16-bit fixtures).</source>
        <translation>Curva de atenuación del IC controlador / aparato: luz = (DMX/255)^γ. 1,0 = IC PWM lineal controlado directamente (WS2811, WS2812B, SK6812 sin gamma del controlador): los tonos medios se ven lavados en obra. 2,2 = gamma interna o del controlador (TM512AC, aparatos de 16 bits).</translation>
    </message>
    <message>
        <source>Output resolution of the driver IC. With a gamma curve, 8-bit ICs crush and step the lowest levels during slow fades; 12/16-bit ICs dim smoothly.</source>
        <translation>Resolución de salida del IC controlador. Con una curva gamma, los IC de 8 bits aplastan y escalonan los niveles más bajos en fundidos lentos; los de 12/16 bits atenúan suavemente.</translation>
    </message>
    <message>
        <source>Point source (dot, node, flood) or continuous linear source (tube, strip, neon).</source>
        <translation>Fuente puntual (punto, nodo, proyector) o fuente lineal continua (tubo, tira, neón).</translation>
    </message>
    <message>
        <source>Direct view: the camera sees the diffuser (media facades, contour). Wash / graze: the camera sees the light on the wall; the beam, setback and photo of the facade decide the result.</source>
        <translation>Visión directa: la cámara ve el difusor (fachadas multimedia, contorno). Baño / rasante: la cámara ve la luz sobre la pared; el haz, la distancia y la foto de la fachada deciden el resultado.</translation>
    </message>
    <message>
        <source>Softens wash / graze light distribution and its fade into empty areas. Surface colour and texture come from the facade photo. Higher values give a gentler falloff.</source>
        <translation>Suaviza la distribución de la luz de baño / rasante y su desvanecimiento hacia zonas vacías. El color y la textura de la superficie provienen de la foto de la fachada. Valores más altos dan una caída más suave.</translation>
    </message>
    <message>
        <source>Clear covers show the individual chips as sharp points with strong lens flare; opal and round covers merge them into a homogeneous neon line with a wide soft glow.</source>
        <translation>Las cubiertas transparentes muestran los chips como puntos nítidos con fuertes destellos; las opalinas y redondas los funden en una línea de neón homogénea con un resplandor amplio y suave.</translation>
    </message>
    <message>
        <source>Physical chips inside one addressable pixel (e.g. Veyra Sword Tube 100x4 = 4, 24 V WS2814 = 6). Visible as separate points behind clear covers.</source>
        <translation>Chips físicos dentro de un píxel direccionable (p. ej., Veyra Sword Tube 100x4 = 4, 24 V WS2814 = 6). Visibles como puntos separados tras cubiertas transparentes.</translation>
    </message>
    <message>
        <source>Distance between pixel centres. Also sets the real-world scale of wash / graze light on the facade and the run length for voltage drop. 0 = unknown (100 mm).</source>
        <translation>Distancia entre centros de píxel. También fija la escala real de la luz de baño / rasante sobre la fachada y la longitud del tramo para la caída de tensión. 0 = desconocida (100 mm).</translation>
    </message>
    <message>
        <source>Direct-view luminance of one pixel at full white (cd/m², nits). 5000 nits = the classic simulation's 10 W look. Media facades need 1000-2000 nits for daylight visibility.</source>
        <translation>Luminancia en visión directa de un píxel en blanco total (cd/m², nits). 5000 nits = el aspecto de 10 W de la simulación clásica. Las fachadas multimedia necesitan 1000-2000 nits para verse de día.</translation>
    </message>
    <message>
        <source>Total light of one pixel at full white. With the beam angles it sets the peak intensity and the illuminance on the wall (inverse-square law).</source>
        <translation>Luz total de un píxel en blanco total. Con los ángulos de haz fija la intensidad máxima y la iluminancia sobre la pared (ley del inverso del cuadrado).</translation>
    </message>
    <message>
        <source>Horizontal 50 % beam angle (across the aim direction).</source>
        <translation>Ángulo de haz horizontal al 50 % (transversal a la dirección de apuntado).</translation>
    </message>
    <message>
        <source>Vertical 50 % beam angle (along the aim direction). 10° × 60° = typical grazer.</source>
        <translation>Ángulo de haz vertical al 50 % (a lo largo de la dirección de apuntado). 10° × 60° = bañador rasante típico.</translation>
    </message>
    <message>
        <source>Ratio of the 10 % field angle to the 50 % beam angle. Small = sharp spot edge, large = soft volume fill.</source>
        <translation>Relación entre el ángulo de campo al 10 % y el ángulo de haz al 50 %. Pequeña = borde de foco nítido; grande = relleno suave.</translation>
    </message>
    <message>
        <source>Distance of the optical axis from the facade. Grazers 50-300 mm, washers 0.5-1.5 m, floods many metres.</source>
        <translation>Distancia del eje óptico a la fachada. Rasantes 50-300 mm, bañadores 0,5-1,5 m, proyectores muchos metros.</translation>
    </message>
    <message>
        <source>Angle between the beam axis and the wall plane (mounting + internal optic tilt, e.g. 5° for the VerUzez graze lens). 90° = aimed straight at the wall.</source>
        <translation>Ángulo entre el eje del haz y el plano de la pared (montaje más inclinación de la óptica interna, p. ej., 5° en la lente rasante VerUzez). 90° = apuntado de frente a la pared.</translation>
    </message>
    <message>
        <source>Direction of the light on the image: 0° up (fixture at the base), 180° down (fixture at the parapet), 90° / 270° sideways.</source>
        <translation>Dirección de la luz en la imagen: 0° hacia arriba (aparato en la base), 180° hacia abajo (aparato en el pretil), 90° / 270° lateral.</translation>
    </message>
    <message>
        <source>Share of the light the diffuser spreads into the soft glow around the core.</source>
        <translation>Parte de la luz que el difusor reparte en el resplandor suave alrededor del núcleo.</translation>
    </message>
    <message>
        <source>Visual scale of the bare LED chip inside the physical diffuser.</source>
        <translation>Escala visual del chip LED desnudo dentro del difusor físico.</translation>
    </message>
    <message>
        <source>Physical halo radius in scene units. Identical for every LED and independent of Core Size, matching the classic simulation's uniform glow.</source>
        <translation>Radio físico del halo en unidades de escena. Igual para todos los LED e independiente del tamaño del núcleo, como el resplandor uniforme de la simulación clásica.</translation>
    </message>
    <message>
        <source>100% = every LED emits with the same reference footprint (homogeneous, classic behaviour). 0% = each LED scales with its own patch geometry.</source>
        <translation>100 % = todos los LED emiten con la misma huella de referencia (homogéneo, comportamiento clásico). 0 % = cada LED se escala con su propia geometría del patch.</translation>
    </message>
    <message>
        <source>Constant-voltage strips lose voltage along the run. Blue and green chips (Vf ≈ 3.1 V) fade before red (Vf ≈ 2 V), so white turns orange at the far end. Each patch fixture is treated as one run.</source>
        <translation>Las tiras de tensión constante pierden tensión a lo largo del tramo. Los chips azules y verdes (Vf ≈ 3,1 V) se apagan antes que los rojos (Vf ≈ 2 V), así que el blanco se vuelve naranja al final. Cada aparato del patch se trata como un tramo.</translation>
    </message>
    <message>
        <source>Holds frames at the maximum refresh rate of the longest SPI pixel chain: FPS = 1 / (N · bits / data rate + reset). Shows the stutter you would see on site.</source>
        <translation>Mantiene los fotogramas a la frecuencia máxima de la cadena de píxeles SPI más larga: FPS = 1 / (N · bits / velocidad de datos + reset). Muestra los tirones que vería en obra.</translation>
    </message>
    <message>
        <source>Red and amber (AlInGaP) chips lose far more light with heat than green and blue (InGaN): hot nights shift colours towards cyan, cold nights towards red. Above the fixture's rated Ta it throttles.</source>
        <translation>Los chips rojos y ámbar (AlInGaP) pierden mucha más luz con el calor que los verdes y azules (InGaN): las noches calurosas desplazan los colores hacia el cian y las frías hacia el rojo. Por encima de la Ta nominal del aparato, este reduce su potencia.</translation>
    </message>
    <message>
        <source>Lumen maintenance: output falls to 70 % at the fixture's L70 lifetime.</source>
        <translation>Mantenimiento del flujo: la salida cae al 70 % al final de la vida L70 del aparato.</translation>
    </message>
    <message>
        <source>Brightness and colour tolerance between individual LED chips (P31), fixed per LED. Uncalibrated strips vary by 3-5 %, calibrated fixtures by about 0.5 %. Set 0 to make every LED identical.</source>
        <translation>Tolerancia de brillo y color entre chips LED (P31), fija para cada LED. Las tiras sin calibrar varían un 3-5 %, los aparatos calibrados alrededor de un 0,5 %. Con 0 todos los LED son idénticos.</translation>
    </message>
    <message>
        <source>Amount of light-blocking dirt or scratches on the diffuser surface.</source>
        <translation>Cantidad de suciedad o arañazos que bloquean la luz en la superficie del difusor.</translation>
    </message>
    <message>
        <source>Global camera exposure multiplier for the ACES tonemapper.</source>
        <translation>Multiplicador global de exposición de la cámara para el mapeador de tonos ACES.</translation>
    </message>
    <message>
        <source>Colour temperature of the image. 6500 K = neutral daylight. Raising the value cools the image gradually towards blue; lowering it warms the image towards orange.</source>
        <translation>Temperatura de color de la imagen. 6500 K = luz diurna neutra. Subir el valor enfría la imagen poco a poco hacia el azul; bajarlo la calienta hacia el naranja.</translation>
    </message>
    <message>
        <source>0 = human eye. With a shutter time, low PWM refresh rates (WS2812B 400 Hz) show rolling bands on camera, while 16 kHz ICs stay clean.</source>
        <translation>0 = ojo humano. Con un tiempo de obturación, las frecuencias PWM bajas (WS2812B 400 Hz) muestran bandas móviles en cámara, mientras que los IC de 16 kHz se ven limpios.</translation>
    </message>
    <message>
        <source>How much over-exposed cores burn out to white. 0% keeps the original animation hue intact even at high luminance.</source>
        <translation>Cuánto se queman a blanco los núcleos sobreexpuestos. 0 % mantiene intacto el tono original de la animación incluso con luminancia alta.</translation>
    </message>
    <message>
        <source>Artificial darkening level of the background image.</source>
        <translation>Nivel de oscurecimiento artificial de la imagen de fondo.</translation>
    </message>
    <message>
        <source>Display gamma correction (2.2 is standard for linear sRGB).</source>
        <translation>Corrección gamma de la pantalla (2,2 es el estándar para sRGB lineal).</translation>
    </message>
    <message>
        <source>Intensity of the HDR light scattering and environmental lens flare.</source>
        <translation>Intensidad de la dispersión de luz HDR y de los destellos de lente del entorno.</translation>
    </message>
    <message>
        <source>Intensity of directional light streaks caused by lens diffraction. Stronger for clear covers.</source>
        <translation>Intensidad de las estelas de luz direccionales causadas por la difracción de la lente. Más fuertes con cubiertas transparentes.</translation>
    </message>
    <message>
        <source>Signed, shadow-weighted sensor grain.</source>
        <translation>Grano del sensor con signo, ponderado hacia las sombras.</translation>
    </message>
    <message>
        <source>Color fringing effect at the edges of the camera lens.</source>
        <translation>Efecto de franjas de color en los bordes de la lente de la cámara.</translation>
    </message>
    <message>
        <source>Darkening of the image corners simulating lens light falloff.</source>
        <translation>Oscurecimiento de las esquinas de la imagen que simula la caída de luz de la lente.</translation>
    </message>
    <message>
        <source>Barrel/pincushion distortion of the camera lens.</source>
        <translation>Distorsión de barril / cojín de la lente de la cámara.</translation>
    </message>
    <message>
        <source>Phosphor/retinal persistence trail for moving light sources.</source>
        <translation>Estela de persistencia del fósforo o de la retina en fuentes de luz en movimiento.</translation>
    </message>
    <message>
        <source>%1   (%2 LED)</source>
        <translation>%1   (%2 LED)</translation>
    </message>
    <message>
        <source>Could not save the fixture:
%1</source>
        <translation>No se pudo guardar el fixture:
%1</translation>
    </message>
</context>
<context>
    <name>SimulationWindowLegacy</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Record / Export</source>
        <translation>Grabar / exportar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Realistic (New)</source>
        <translation>Realista (nueva)</translation>
    </message>
    <message>
        <source>Classic (Legacy)</source>
        <translation>Clásica (antigua)</translation>
    </message>
    <message>
        <source>LED Simulation</source>
        <translation>Simulación LED</translation>
    </message>
    <message>
        <source>Render: 0.00 ms</source>
        <translation>Renderizado: 0.00 ms</translation>
    </message>
    <message>
        <source>Render: %1 ms</source>
        <translation>Renderizado: %1 ms</translation>
    </message>
    <message>
        <source>Bloom / Atmos</source>
        <translation>Bloom / atmósfera</translation>
    </message>
    <message>
        <source>Luminous Power</source>
        <translation>Potencia luminosa</translation>
    </message>
    <message>
        <source>Core Size</source>
        <translation>Tamaño del núcleo</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Diffraction Glare</source>
        <translation>Destello por difracción</translation>
    </message>
    <message>
        <source>Chromatic Aberr.</source>
        <translation>Aberración cromática</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Viñeteado</translation>
    </message>
    <message>
        <source>Lens Distortion</source>
        <translation>Distorsión de la lente</translation>
    </message>
    <message>
        <source>Scanlines</source>
        <translation>Líneas de barrido</translation>
    </message>
    <message>
        <source>Color Temp (Kelvin)</source>
        <translation>Temp. de color (Kelvin)</translation>
    </message>
</context>
<context>
    <name>SpeedWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Veloc.</translation>
    </message>
    <message>
        <source>Audio
Connection</source>
        <translation>Conexión
de audio</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>Startup::AutoStartCopy</name>
    <message>
        <source>The copy could not be written.</source>
        <translation>No se pudo escribir la copia.</translation>
    </message>
</context>
<context>
    <name>StoredNames</name>
    <message>
        <source>New Scheduling %1</source>
        <translation>Nueva programación %1</translation>
    </message>
    <message>
        <source> (Auto-saved)</source>
        <translation> (guardado automático)</translation>
    </message>
    <message>
        <source> (Auto Spill)</source>
        <translation> (desbordamiento automático)</translation>
    </message>
    <message>
        <source>New Corvane</source>
        <translation>Nuevo Corvane</translation>
    </message>
    <message>
        <source>New Fixture</source>
        <translation>Nuevo fixture</translation>
    </message>
    <message>
        <source> (Custom)</source>
        <translation> (personalizado)</translation>
    </message>
    <message>
        <source> - overflow</source>
        <translation> - desbordamiento</translation>
    </message>
</context>
<context>
    <name>SunHints</name>
    <message>
        <source>No city is set, so there is no sunrise or sunset to follow: this side keeps its stored time, %1. Choose a city in the time settings.</source>
        <translation>No hay ninguna ciudad elegida, así que no hay amanecer ni atardecer que seguir: este lado mantiene su hora guardada, %1. Elija una ciudad en los ajustes de hora.</translation>
    </message>
    <message>
        <source>%1, no city set</source>
        <translation>%1, sin ciudad</translation>
    </message>
    <message>
        <source>%1, midnight sun</source>
        <translation>%1, sol de medianoche</translation>
    </message>
    <message>
        <source>%1, polar night</source>
        <translation>%1, noche polar</translation>
    </message>
    <message>
        <source>so the slot plays the whole day</source>
        <translation>así que la programación suena todo el día</translation>
    </message>
    <message>
        <source>so the slot does not play that day</source>
        <translation>así que la programación no suena ese día</translation>
    </message>
    <message>
        <source>so the slot plays from midnight</source>
        <translation>así que la programación suena desde medianoche</translation>
    </message>
    <message>
        <source>so the slot plays to the end of the day</source>
        <translation>así que la programación suena hasta el final del día</translation>
    </message>
    <message>
        <source>Midnight sun in %1 on %2: the sun neither rises nor sets, %3.</source>
        <translation>Sol de medianoche en %1 el %2: el sol ni sale ni se pone, %3.</translation>
    </message>
    <message>
        <source>Polar night in %1 on %2: the sun neither rises nor sets, %3.</source>
        <translation>Noche polar en %1 el %2: el sol ni sale ni se pone, %3.</translation>
    </message>
    <message>
        <source>%1, midnight sun: all day</source>
        <translation>%1, sol de medianoche: todo el día</translation>
    </message>
    <message>
        <source>%1, midnight sun: skipped</source>
        <translation>%1, sol de medianoche: se omite</translation>
    </message>
    <message>
        <source>%1, polar night: all day</source>
        <translation>%1, noche polar: todo el día</translation>
    </message>
    <message>
        <source>%1, polar night: skipped</source>
        <translation>%1, noche polar: se omite</translation>
    </message>
    <message>
        <source>polar night</source>
        <translation>noche polar</translation>
    </message>
    <message>
        <source>midnight sun</source>
        <translation>sol de medianoche</translation>
    </message>
    <message>
        <source>Does not play from %1 to %2 (%3 days, %4).</source>
        <translation>No suena del %1 al %2 (%3 días, %4).</translation>
    </message>
    <message>
        <source>Plays the whole day from %1 to %2 (%3 days, %4).</source>
        <translation>Suena todo el día del %1 al %2 (%3 días, %4).</translation>
    </message>
    <message>
        <source>%1, skipped on %2 days</source>
        <translation>%1, se omite %2 días</translation>
    </message>
</context>
<context>
    <name>TimelineBlockItem</name>
    <message>
        <source>Target Group: %1</source>
        <translation>Grupo de destino: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Set Target Group...</source>
        <translation>Definir grupo de destino...</translation>
    </message>
    <message>
        <source>Remove Intro Effect (%1)</source>
        <translation>Quitar efecto de entrada (%1)</translation>
    </message>
    <message>
        <source>Remove Outro Effect (%1)</source>
        <translation>Quitar efecto de salida (%1)</translation>
    </message>
    <message>
        <source>Remove Transition to Next (%1)</source>
        <translation>Quitar transición al siguiente (%1)</translation>
    </message>
    <message>
        <source>Remove Transition from Previous (%1)</source>
        <translation>Quitar transición desde el anterior (%1)</translation>
    </message>
    <message>
        <source>Delete Block</source>
        <translation>Eliminar bloque</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>TimelineHeader</name>
    <message>
        <source>+ Add New Layer</source>
        <translation>+ Añadir capa nueva</translation>
    </message>
</context>
<context>
    <name>UnansweringNodesNotice</name>
    <message>
        <source>Not sent, no answer from %1.</source>
        <translation>No enviado, sin respuesta de %1.</translation>
    </message>
    <message>
        <source>Not sent: %1 nodes do not answer (%2 universes).</source>
        <translation>No enviado: %1 nodos no responden (%2 universos).</translation>
    </message>
    <message>
        <source>A node does not answer when it has not answered the polls for 30 s, or when its address does not answer at all. Its universes go out again as soon as it answers; the other nodes are sent to as always. A node that never answers polls can be added by hand in the Device Manager.</source>
        <translation>Un nodo no responde cuando no ha respondido a los sondeos durante 30 s o cuando su dirección no responde en absoluto. Sus universos vuelven a enviarse en cuanto responde; los demás nodos reciben como siempre. Un nodo que nunca responde a los sondeos puede añadirse a mano en el Administrador de dispositivos.</translation>
    </message>
</context>
<context>
    <name>UniverseConfigWindow</name>
    <message>
        <source>UniverseConfigWindow</source>
        <translation>UniverseConfigWindow</translation>
    </message>
    <message>
        <source>Corvane:</source>
        <translation>Corvane:</translation>
    </message>
    <message>
        <source>Target IP:</source>
        <translation>IP de destino:</translation>
    </message>
    <message>
        <source>BroadCast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>-----------------</source>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Manual IP:</source>
        <translation>IP manual:</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>By Port</source>
        <translation>Por puerto</translation>
    </message>
    <message>
        <source>By Universe </source>
        <translation>Por universo </translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universo</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>No Corvane selected</source>
        <translation>Sin Corvane elegido</translation>
    </message>
    <message>
        <source>Port No</source>
        <translation>N.º de puerto</translation>
    </message>
    <message>
        <source>SubNet</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Invalid IP format!</source>
        <translation>¡Formato de IP no válido!</translation>
    </message>
</context>
<context>
    <name>UnreachedNodes</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>no answer to the polls for 30 s; sent again once it answers</source>
        <translation>sin respuesta a los sondeos durante 30 s; se vuelve a enviar en cuanto responda</translation>
    </message>
    <message>
        <source>its address does not answer; tried again now and then</source>
        <translation>su dirección no responde; se reintenta de vez en cuando</translation>
    </message>
    <message>
        <source>%1 and %2 more nodes</source>
        <translation>%1 y %2 nodos más</translation>
    </message>
    <message>
        <source>%1: %2 - %3</source>
        <translation>%1: %2 - %3</translation>
    </message>
    <message>
        <source>and %1 more nodes</source>
        <translation>y %1 nodos más</translation>
    </message>
</context>
<context>
    <name>UnsentChannelsNotice</name>
    <message>
        <source>Corvane "%1" (%2): Ch.Add %3 - %4</source>
        <translation>Corvane «%1» (%2): Dir.can %3 - %4</translation>
    </message>
    <message>
        <source>Not sent: %1. Plain Art-Net carries 512 channels per universe.</source>
        <translation>No se envía: %1. Art-Net puro transporta 512 canales por universo.</translation>
    </message>
    <message>
        <source>Not sent: the channels beyond Ch.Add 511 of %1 Corvanes. Plain Art-Net carries 512 channels per universe.</source>
        <translation>No se envían: los canales después de Dir.can 511 de %1 Corvanes. Art-Net puro transporta 512 canales por universo.</translation>
    </message>
    <message>
        <source>Each of these Corvanes sends its first 512 channels (Ch.Add 0 - 511). Slice it in the patch editor, or choose an output device that carries longer universes.</source>
        <translation>Cada uno de estos Corvanes envía sus primeros 512 canales (Dir.can 0 - 511). Divídalo en el editor de patch o elija un dispositivo de salida que admita universos más largos.</translation>
    </message>
</context>
<context>
    <name>VideoSceneItem</name>
    <message>
        <source>Scene %1</source>
        <translation>Escena %1</translation>
    </message>
</context>
<context>
    <name>WhiteChannelWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>Luma</translation>
    </message>
    <message>
        <source>Averge</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Minimum Channel Value</source>
        <translation>Valor mínimo de canal</translation>
    </message>
    <message>
        <source>Saturation-Luminance</source>
        <translation>Saturación-luminancia</translation>
    </message>
    <message>
        <source>Enable Auto White</source>
        <translation>Activar blanco automático</translation>
    </message>
    <message>
        <source>HSV-SL Factor</source>
        <translation>Factor HSV-SL</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>Blanco frío</translation>
    </message>
    <message>
        <source>Enable Auto Cold White</source>
        <translation>Activar blanco frío automático</translation>
    </message>
    <message>
        <source>Minimum Channel Value (G,B)</source>
        <translation>Valor mínimo de canal (G,B)</translation>
    </message>
    <message>
        <source>Blue Weighted</source>
        <translation>Ponderado a azul</translation>
    </message>
    <message>
        <source>Blue Channel</source>
        <translation>Canal azul</translation>
    </message>
    <message>
        <source>Cool Tint</source>
        <translation>Tono frío</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>Blanco cálido</translation>
    </message>
    <message>
        <source>Enable Auto Warm White</source>
        <translation>Activar blanco cálido automático</translation>
    </message>
    <message>
        <source>Minimum Channel Value (R,G)</source>
        <translation>Valor mínimo de canal (R,G)</translation>
    </message>
    <message>
        <source>Red Weight</source>
        <translation>Peso del rojo</translation>
    </message>
    <message>
        <source>Red Channel</source>
        <translation>Canal rojo</translation>
    </message>
    <message>
        <source>Warm Tint</source>
        <translation>Tono cálido</translation>
    </message>
    <message>
        <source>Smart Settings</source>
        <translation>Ajustes inteligentes</translation>
    </message>
    <message>
        <source>Threshold </source>
        <translation>Umbral </translation>
    </message>
    <message>
        <source>Smart Control</source>
        <translation>Control inteligente</translation>
    </message>
    <message>
        <source>Send Only White Ch.</source>
        <translation>Enviar solo canal blanco</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Min RGB</source>
        <translation>RGB mín.</translation>
    </message>
    <message>
        <source>Minimum Channel (B)</source>
        <translation>Canal mínimo (B)</translation>
    </message>
    <message>
        <source>Blue Weight</source>
        <translation>Peso del azul</translation>
    </message>
    <message>
        <source>Minimum Channel (R)</source>
        <translation>Canal mínimo (R)</translation>
    </message>
</context>
<context>
    <name>_3DPreviewPatchWindow</name>
    <message>
        <source>3D Preview</source>
        <translation>Vista previa 3D</translation>
    </message>
</context>
<context>
    <name>_3DSceneCarouselView</name>
    <message>
        <source>Fit to Window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Fit the whole patch into the view</source>
        <translation>Encajar todo el patch en la vista</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureOverlay</name>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Guardando...</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureRecorder</name>
    <message>
        <source>A screen recording is already in progress.</source>
        <translation>Ya hay una grabación de pantalla en curso.</translation>
    </message>
    <message>
        <source>No valid recording area was selected.</source>
        <translation>No se seleccionó ninguna zona de grabación válida.</translation>
    </message>
    <message>
        <source>The recording folder could not be created:
%1</source>
        <translation>No se pudo crear la carpeta de grabación:
%1</translation>
    </message>
    <message>
        <source>No screen was found.</source>
        <translation>No se encontró ninguna pantalla.</translation>
    </message>
    <message>
        <source>The selected area is outside the screen.</source>
        <translation>La zona seleccionada está fuera de la pantalla.</translation>
    </message>
    <message>
        <source>The screen image could not be captured.</source>
        <translation>No se pudo capturar la imagen de la pantalla.</translation>
    </message>
    <message>
        <source>The image could not be saved:
%1</source>
        <translation>No se pudo guardar la imagen:
%1</translation>
    </message>
    <message>
        <source>The recording area is too small.</source>
        <translation>La zona de grabación es demasiado pequeña.</translation>
    </message>
    <message>
        <source>The video recording could not be created.
%1</source>
        <translation>No se pudo crear la grabación de vídeo.
%1</translation>
    </message>
    <message>
        <source>Video encoder error.</source>
        <translation>Error del codificador de vídeo.</translation>
    </message>
    <message>
        <source>The video recording could not be finished before the program closed; no file was kept:
%1</source>
        <translation>La grabación de vídeo no se pudo terminar antes de que se cerrara el programa; no se conservó ningún archivo:
%1</translation>
    </message>
    <message>
        <source>The snapshot could not be saved before the program closed.</source>
        <translation>La captura no se pudo guardar antes de que se cerrara el programa.</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureSelector</name>
    <message>
        <source>Screen Recorder</source>
        <translation>Grabador de pantalla</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Ajustes de grabación</translation>
    </message>
    <message>
        <source>Maximum duration:</source>
        <translation>Duración máxima:</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Frecuencia de fotogramas:</translation>
    </message>
    <message>
        <source>ILO windows during recording:</source>
        <translation>Ventanas de ILO durante la grabación:</translation>
    </message>
    <message>
        <source>Video recording stops automatically when it reaches this duration.</source>
        <translation>La grabación de vídeo se detiene automáticamente al alcanzar esta duración.</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> FPS</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Make transparent</source>
        <translation>Hacer transparente</translation>
    </message>
    <message>
        <source>Leave as is</source>
        <translation>Dejar como está</translation>
    </message>
    <message>
        <source>Choose Snapshot or Video Recording; a green frame opens.
Move the frame with the green button and resize it from its edges.
The red button takes the snapshot or starts the recording; the square button stops it.</source>
        <translation>Elija Captura o Grabación de vídeo; se abre un marco verde.
Mueva el marco con el botón verde y cambie su tamaño desde los bordes.
El botón rojo toma la captura o inicia la grabación; el botón cuadrado la detiene.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Grabación de vídeo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ilo::SpinBoxRangeHint</name>
    <message>
        <source>%1 goes from %2 to %3.</source>
        <translation>%1 va de %2 a %3.</translation>
    </message>
</context>
<context>
    <name>ilo::forms::NumberFields</name>
    <message>
        <source>Only whole numbers go here; it keeps %1.</source>
        <translation>Aquí solo van números enteros; se mantiene %1.</translation>
    </message>
</context>
<context>
    <name>ilo::playlistrender::PlaylistRenderer</name>
    <message>
        <source>There is nothing to render: the timeline is empty.</source>
        <translation>No hay nada que renderizar: la línea de tiempo está vacía.</translation>
    </message>
    <message>
        <source>The patch has no groups to render.</source>
        <translation>El patch no tiene grupos que renderizar.</translation>
    </message>
    <message>
        <source>The rendered file could not be moved to its final name:
%1</source>
        <translation>No se pudo mover el archivo renderizado a su nombre definitivo:
%1</translation>
    </message>
    <message>
        <source>

These files were already replaced by this render:
%1</source>
        <translation>

Estos archivos ya fueron reemplazados por este renderizado:
%1</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::ColorWipeSettingsWindow</name>
    <message>
        <source>Color Wipe Settings</source>
        <translation>Ajustes de barrido de color</translation>
    </message>
    <message>
        <source>Enable Multi-Layer</source>
        <translation>Activar multicapa</translation>
    </message>
    <message>
        <source>Lock When Finished</source>
        <translation>Bloquear al terminar</translation>
    </message>
    <message>
        <source>Randomize Color Every Cycle</source>
        <translation>Color aleatorio en cada ciclo</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Wait Time (s):</source>
        <translation>Tiempo de espera (s):</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Capa %1</translation>
    </message>
    <message>
        <source>Random Direction</source>
        <translation>Dirección aleatoria</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::ImageSettingsWindow</name>
    <message>
        <source>Image Settings</source>
        <translation>Ajustes de imagen</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Cambiar imagen</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Ninguna imagen</translation>
    </message>
    <message>
        <source>Select an Image</source>
        <translation>Seleccione una imagen</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Archivos de imagen (%1)</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Ajustes de %1</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::SlidingTextSettingsWindow</name>
    <message>
        <source>Sliding Text Settings</source>
        <translation>Ajustes de texto deslizante</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Tamaño de fuente:</translation>
    </message>
    <message>
        <source>Cross-Axis Position (%):</source>
        <translation>Posición transversal (%):</translation>
    </message>
    <message>
        <source>Text Width Scale:</source>
        <translation>Escala de ancho del texto:</translation>
    </message>
    <message>
        <source>Text Height Scale:</source>
        <translation>Escala de alto del texto:</translation>
    </message>
    <message>
        <source>Color Change Speed:</source>
        <translation>Veloc. cambio de color:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Exit Screen (Loop)</source>
        <translation>Salir de pantalla (bucle)</translation>
    </message>
    <message>
        <source>Bounce Inside Screen</source>
        <translation>Rebotar en pantalla</translation>
    </message>
    <message>
        <source>Screen Mode:</source>
        <translation>Modo de pantalla:</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>De arriba abajo</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>De abajo arriba</translation>
    </message>
    <message>
        <source>Diagonal TL-BR</source>
        <translation>Diagonal SI-ID</translation>
    </message>
    <message>
        <source>Diagonal TR-BL</source>
        <translation>Diagonal SD-II</translation>
    </message>
    <message>
        <source>Diagonal BL-TR</source>
        <translation>Diagonal II-SD</translation>
    </message>
    <message>
        <source>Diagonal BR-TL</source>
        <translation>Diagonal ID-SI</translation>
    </message>
    <message>
        <source>Circle Clockwise</source>
        <translation>Círculo horario</translation>
    </message>
    <message>
        <source>Circle Counter-CW</source>
        <translation>Círculo antihorario</translation>
    </message>
    <message>
        <source>Square Clockwise</source>
        <translation>Cuadrado horario</translation>
    </message>
    <message>
        <source>Square Counter-CW</source>
        <translation>Cuadrado antihorario</translation>
    </message>
    <message>
        <source>Movement Direction:</source>
        <translation>Dirección de movimiento:</translation>
    </message>
    <message>
        <source>Stop Movement</source>
        <translation>Detener movimiento</translation>
    </message>
    <message>
        <source>Enable Dynamic Color Change</source>
        <translation>Activar cambio de color dinámico</translation>
    </message>
    <message>
        <source>Display Text:</source>
        <translation>Texto mostrado:</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::VideoSettingsWindow</name>
    <message>
        <source>No Video Loaded</source>
        <translation>Ningún vídeo cargado</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Scheduling Mode Active</source>
        <translation>Modo de programación activo</translation>
    </message>
</context>
<context>
    <name>updateUpdaterThread</name>
    <message>
        <source>Update could not be applied: administrator confirmation was declined or the elevated relaunch failed.</source>
        <translation>No se pudo aplicar la actualización: se rechazó la confirmación de administrador o falló el reinicio con privilegios elevados.</translation>
    </message>
</context>
</TS>
