<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Halvora ILO About </source>
        <translation>Über Halvora ILO </translation>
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
        <translation>Webseite öffnen</translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translation>Türkei</translation>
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
        <translation>Support: support@halvora.example</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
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
        <translation>Support: support-de@halvora.example</translation>
    </message>
    <message>
        <source>Halvora Lighting Systems</source>
        <translation>Halvora Lighting Systems</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>AddDeviceWindow</name>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Enter device name...</source>
        <translation>Gerätename eingeben …</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>192.168.1.234</source>
        <translation>192.168.1.234</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Universe Number</source>
        <translation>Universe-Nummer</translation>
    </message>
    <message>
        <source>Bind Index</source>
        <translation>Bind-Index</translation>
    </message>
    <message>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <source>I/O Type</source>
        <translation>E/A-Typ</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Device Name is empty!</source>
        <translation>Der Gerätename ist leer!</translation>
    </message>
    <message>
        <source>Invalid IP format!</source>
        <translation>Ungültiges IP-Format!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
</context>
<context>
    <name>AnimationImportDialog</name>
    <message>
        <source>Import Animations</source>
        <translation>Animationen importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation>Auswahl importieren</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>Alle Quellen</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>Kinetik</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
</context>
<context>
    <name>AnimationSettings</name>
    <message>
        <source>Surface Tension:</source>
        <translation>Oberflächenspannung:</translation>
    </message>
    <message>
        <source>Detail Level:</source>
        <translation>Detailstufe:</translation>
    </message>
    <message>
        <source>Refraction:</source>
        <translation>Brechung:</translation>
    </message>
    <message>
        <source>Bar Count:</source>
        <translation>Anzahl Balken:</translation>
    </message>
    <message>
        <source>Bar Gap:</source>
        <translation>Balkenabstand:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Empfindlichkeit:</translation>
    </message>
    <message>
        <source>Dynamic Colors</source>
        <translation>Dynamische Farben</translation>
    </message>
    <message>
        <source>Base Radius:</source>
        <translation>Grundradius:</translation>
    </message>
    <message>
        <source>Hue Speed:</source>
        <translation>Farbtontempo:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Linienbreite:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Fill Area</source>
        <translation>Fläche füllen</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Random Colors</source>
        <translation>Zufallsfarben</translation>
    </message>
    <message>
        <source>Particle Size:</source>
        <translation>Partikelgröße:</translation>
    </message>
    <message>
        <source>Smooth Factor:</source>
        <translation>Glättungsfaktor:</translation>
    </message>
    <message>
        <source>Fiber Count:</source>
        <translation>Anzahl Fasern:</translation>
    </message>
    <message>
        <source>Reaction Speed:</source>
        <translation>Reaktionstempo:</translation>
    </message>
    <message>
        <source>Show HUD</source>
        <translation>HUD zeigen</translation>
    </message>
    <message>
        <source>Show Gloss</source>
        <translation>Glanz zeigen</translation>
    </message>
    <message>
        <source>Grid Rows:</source>
        <translation>Rasterzeilen:</translation>
    </message>
    <message>
        <source>Grid Cols:</source>
        <translation>Rasterspalten:</translation>
    </message>
    <message>
        <source>Building Width Factor:</source>
        <translation>Gebäudebreite (Faktor):</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Gap Size:</source>
        <translation>Lückengröße:</translation>
    </message>
    <message>
        <source>Star Count:</source>
        <translation>Anzahl Sterne:</translation>
    </message>
    <message>
        <source>Spiral Arms:</source>
        <translation>Spiralarme:</translation>
    </message>
    <message>
        <source>Twist Factor:</source>
        <translation>Verdrillungsfaktor:</translation>
    </message>
    <message>
        <source>Gravity:</source>
        <translation>Schwerkraft:</translation>
    </message>
    <message>
        <source>Particle Count:</source>
        <translation>Anzahl Partikel:</translation>
    </message>
    <message>
        <source>Vortex Tightness:</source>
        <translation>Wirbeldichte:</translation>
    </message>
    <message>
        <source>Use Gradient</source>
        <translation>Verlauf verwenden</translation>
    </message>
    <message>
        <source>Use Fixed Color</source>
        <translation>Feste Farbe</translation>
    </message>
    <message>
        <source>Max Segments:</source>
        <translation>Max. Segmente:</translation>
    </message>
    <message>
        <source>Bar Width:</source>
        <translation>Balkenbreite:</translation>
    </message>
    <message>
        <source>Segment Height:</source>
        <translation>Segmenthöhe:</translation>
    </message>
    <message>
        <source>Segment Gap:</source>
        <translation>Segmentabstand:</translation>
    </message>
    <message>
        <source>Inner Radius:</source>
        <translation>Innenradius:</translation>
    </message>
    <message>
        <source>Rotation Speed:</source>
        <translation>Drehtempo:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Fokus:</translation>
    </message>
    <message>
        <source>Object Count:</source>
        <translation>Anzahl Objekte:</translation>
    </message>
    <message>
        <source>Object Width:</source>
        <translation>Objektbreite:</translation>
    </message>
    <message>
        <source>Object Height:</source>
        <translation>Objekthöhe:</translation>
    </message>
    <message>
        <source>Randomize Colors</source>
        <translation>Farben zufällig</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Transition (s):</source>
        <translation>Übergang (s):</translation>
    </message>
    <message>
        <source>Reverse Mode</source>
        <translation>Umkehrmodus</translation>
    </message>
    <message>
        <source>Outline Mode</source>
        <translation>Umrissmodus</translation>
    </message>
    <message>
        <source>Ring Width:</source>
        <translation>Ringbreite:</translation>
    </message>
    <message>
        <source>Speed Factor</source>
        <translation>Tempofaktor</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Max Split:</source>
        <translation>Max. Teilung:</translation>
    </message>
    <message>
        <source>Glow Size:</source>
        <translation>Glühgröße:</translation>
    </message>
    <message>
        <source>Spawn Interval:</source>
        <translation>Entstehungsintervall:</translation>
    </message>
    <message>
        <source>Ring Depth Freq:</source>
        <translation>Ringtiefe Frequenz:</translation>
    </message>
    <message>
        <source>Twist Amount:</source>
        <translation>Verdrillung:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Spiral Start:</source>
        <translation>Spiralanfang:</translation>
    </message>
    <message>
        <source>Spiral End:</source>
        <translation>Spiralende:</translation>
    </message>
    <message>
        <source>Glow Radius:</source>
        <translation>Glühradius:</translation>
    </message>
    <message>
        <source>Glow Strength:</source>
        <translation>Glühstärke:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Wave Count:</source>
        <translation>Anzahl Wellen:</translation>
    </message>
    <message>
        <source>Glow:</source>
        <translation>Glühen:</translation>
    </message>
    <message>
        <source>Use Glow</source>
        <translation>Glühen</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Dot Radius:</source>
        <translation>Punktradius:</translation>
    </message>
    <message>
        <source>Grid Angle:</source>
        <translation>Rasterwinkel:</translation>
    </message>
    <message>
        <source>Stream Speed:</source>
        <translation>Stromtempo:</translation>
    </message>
    <message>
        <source>Phase Duration:</source>
        <translation>Phasendauer:</translation>
    </message>
    <message>
        <source>Transition Duration:</source>
        <translation>Übergangsdauer:</translation>
    </message>
    <message>
        <source>Cell Size:</source>
        <translation>Zellgröße:</translation>
    </message>
    <message>
        <source>Border Width:</source>
        <translation>Randbreite:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Zittern:</translation>
    </message>
    <message>
        <source>Branches:</source>
        <translation>Äste:</translation>
    </message>
    <message>
        <source>Spiral Tightness:</source>
        <translation>Spiraldichte:</translation>
    </message>
    <message>
        <source>Ring Frequency:</source>
        <translation>Ringfrequenz:</translation>
    </message>
    <message>
        <source>Ripple Shift:</source>
        <translation>Wellenversatz:</translation>
    </message>
    <message>
        <source>Center Haze Radius:</source>
        <translation>Dunst Mitte Radius:</translation>
    </message>
    <message>
        <source>Center Haze Intensity:</source>
        <translation>Dunst Mitte Stärke:</translation>
    </message>
    <message>
        <source>Radial Slices:</source>
        <translation>Radiale Segmente:</translation>
    </message>
    <message>
        <source>Num Clouds:</source>
        <translation>Anzahl Wolken:</translation>
    </message>
    <message>
        <source>Cloud Speed:</source>
        <translation>Wolkentempo:</translation>
    </message>
    <message>
        <source>Base Cloud Size:</source>
        <translation>Grundgröße Wolke:</translation>
    </message>
    <message>
        <source>Size Variation:</source>
        <translation>Größenvariation:</translation>
    </message>
    <message>
        <source>Min Size Scale:</source>
        <translation>Min. Größenfaktor:</translation>
    </message>
    <message>
        <source>Dyn. Hue Start:</source>
        <translation>Dyn. Farbton-Start:</translation>
    </message>
    <message>
        <source>Dyn. Hue Factor:</source>
        <translation>Dyn. Farbton-Faktor:</translation>
    </message>
    <message>
        <source>Use Fixed Cloud Color</source>
        <translation>Feste Wolkenfarbe</translation>
    </message>
    <message>
        <source>Num Stars:</source>
        <translation>Anzahl Sterne:</translation>
    </message>
    <message>
        <source>Star Size:</source>
        <translation>Sterngröße:</translation>
    </message>
    <message>
        <source>Star Speed:</source>
        <translation>Sterntempo:</translation>
    </message>
    <message>
        <source>Num Lines:</source>
        <translation>Anzahl Linien:</translation>
    </message>
    <message>
        <source>Line Speed:</source>
        <translation>Linientempo:</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>Brennweite:</translation>
    </message>
    <message>
        <source>Max Z:</source>
        <translation>Max. Z:</translation>
    </message>
    <message>
        <source>Min Z:</source>
        <translation>Min. Z:</translation>
    </message>
    <message>
        <source>Random Colors (Line)</source>
        <translation>Zufallsfarben (Linie)</translation>
    </message>
    <message>
        <source>Reverse Line Direction</source>
        <translation>Linienrichtung umkehren</translation>
    </message>
    <message>
        <source>Use Dynamic Star Color</source>
        <translation>Dynamische Sternfarbe</translation>
    </message>
    <message>
        <source>Period (Frames):</source>
        <translation>Periode (Frames):</translation>
    </message>
    <message>
        <source>X Factor:</source>
        <translation>X-Faktor:</translation>
    </message>
    <message>
        <source>Y Factor:</source>
        <translation>Y-Faktor:</translation>
    </message>
    <message>
        <source>Noise Amount:</source>
        <translation>Rauschmenge:</translation>
    </message>
    <message>
        <source>Dyn. Hue Range:</source>
        <translation>Dyn. Farbtonbereich:</translation>
    </message>
    <message>
        <source>Use Fixed Color Theme (Color 1/2)</source>
        <translation>Festes Farbschema (Farbe 1/2)</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Gradient Type:</source>
        <translation>Verlaufsart:</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>Wavy</source>
        <translation>Wellig</translation>
    </message>
    <message>
        <source>Wave Lower Limit:</source>
        <translation>Welle Untergrenze:</translation>
    </message>
    <message>
        <source>Wave Upper Limit:</source>
        <translation>Welle Obergrenze:</translation>
    </message>
    <message>
        <source>Gradient Size:</source>
        <translation>Verlaufsgröße:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Turns:</source>
        <translation>Windungen:</translation>
    </message>
    <message>
        <source>Axis Direction:</source>
        <translation>Achsrichtung:</translation>
    </message>
    <message>
        <source>Use Rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>Enable Snow Effect</source>
        <translation>Schneeeffekt einschalten</translation>
    </message>
    <message>
        <source>Snow Count:</source>
        <translation>Anzahl Flocken:</translation>
    </message>
    <message>
        <source>Hex Size:</source>
        <translation>Sechseckgröße:</translation>
    </message>
    <message>
        <source>Gap:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Active Ratio (%):</source>
        <translation>Aktivanteil (%):</translation>
    </message>
    <message>
        <source>Tail Length:</source>
        <translation>Schweiflänge:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Nur links</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Nur rechts</translation>
    </message>
    <message>
        <source>FOV:</source>
        <translation>Sichtfeld:</translation>
    </message>
    <message>
        <source>Viscosity:</source>
        <translation>Viskosität:</translation>
    </message>
    <message>
        <source>Heat Level:</source>
        <translation>Hitzestufe:</translation>
    </message>
    <message>
        <source>Use Random Colors</source>
        <translation>Zufallsfarben</translation>
    </message>
    <message>
        <source>Angle Factor:</source>
        <translation>Winkelfaktor:</translation>
    </message>
    <message>
        <source>Radius Factor:</source>
        <translation>Radiusfaktor:</translation>
    </message>
    <message>
        <source>Time-Angle Factor:</source>
        <translation>Zeit-Winkel-Faktor:</translation>
    </message>
    <message>
        <source>Time-Radius Factor:</source>
        <translation>Zeit-Radius-Faktor:</translation>
    </message>
    <message>
        <source>Use Custom Palette (Color 1/2)</source>
        <translation>Eigene Palette (Farbe 1/2)</translation>
    </message>
    <message>
        <source>Blob Count:</source>
        <translation>Anzahl Blobs:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwelle:</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Ebenen:</translation>
    </message>
    <message>
        <source>Petals:</source>
        <translation>Blütenblätter:</translation>
    </message>
    <message>
        <source>Pulsation Speed:</source>
        <translation>Pulstempo:</translation>
    </message>
    <message>
        <source>Neon Line Z:</source>
        <translation>Neonlinie Z:</translation>
    </message>
    <message>
        <source>Neon Line Y:</source>
        <translation>Neonlinie Y:</translation>
    </message>
    <message>
        <source>Neon X-Min:</source>
        <translation>Neon X-Min:</translation>
    </message>
    <message>
        <source>Neon X-Max:</source>
        <translation>Neon X-Max:</translation>
    </message>
    <message>
        <source>Neon Pen Width:</source>
        <translation>Neon-Strichbreite:</translation>
    </message>
    <message>
        <source>New Particles/Frame:</source>
        <translation>Neue Partikel/Frame:</translation>
    </message>
    <message>
        <source>Particle Speed (Min-Max):</source>
        <translation>Partikeltempo (Min–Max):</translation>
    </message>
    <message>
        <source>Ring Count:</source>
        <translation>Anzahl Ringe:</translation>
    </message>
    <message>
        <source>Segment Count:</source>
        <translation>Anzahl Segmente:</translation>
    </message>
    <message>
        <source>FOV Base:</source>
        <translation>Sichtfeld Basis:</translation>
    </message>
    <message>
        <source>Node Count:</source>
        <translation>Anzahl Knoten:</translation>
    </message>
    <message>
        <source>Connection Dist:</source>
        <translation>Verbindungsabst.:</translation>
    </message>
    <message>
        <source>Pulse Enabled</source>
        <translation>Puls ein</translation>
    </message>
    <message>
        <source>Star Number:</source>
        <translation>Sternanzahl:</translation>
    </message>
    <message>
        <source>Lower Radius:</source>
        <translation>Unterer Radius:</translation>
    </message>
    <message>
        <source>Upper Radius:</source>
        <translation>Oberer Radius:</translation>
    </message>
    <message>
        <source>Lower On-Time (ms):</source>
        <translation>Untere Ein-Zeit (ms):</translation>
    </message>
    <message>
        <source>Upper On-Time (ms):</source>
        <translation>Obere Ein-Zeit (ms):</translation>
    </message>
    <message>
        <source>Rising Speed:</source>
        <translation>Steigtempo:</translation>
    </message>
    <message>
        <source>Falling Speed:</source>
        <translation>Fallgeschwindigkeit:</translation>
    </message>
    <message>
        <source>Smooth Quantity:</source>
        <translation>Glättungsmenge:</translation>
    </message>
    <message>
        <source>Transition Speed:</source>
        <translation>Übergangstempo:</translation>
    </message>
    <message>
        <source>Saturation Boost:</source>
        <translation>Sättigungsanhebung:</translation>
    </message>
    <message>
        <source>Value Boost:</source>
        <translation>Helligkeitsanhebung:</translation>
    </message>
    <message>
        <source>Dir. Change Speed:</source>
        <translation>Wechseltempo:</translation>
    </message>
    <message>
        <source>Random State</source>
        <translation>Zufallszustand</translation>
    </message>
    <message>
        <source>Num Polyhedrons:</source>
        <translation>Anzahl Polyeder:</translation>
    </message>
    <message>
        <source>Polyhedron Size:</source>
        <translation>Polyedergröße:</translation>
    </message>
    <message>
        <source>Fall Speed (Min-Max):</source>
        <translation>Fallgeschw. (Min–Max):</translation>
    </message>
    <message>
        <source>Rotation Speed (Min-Max):</source>
        <translation>Drehtempo (Min–Max):</translation>
    </message>
    <message>
        <source>Use Fixed Base Color</source>
        <translation>Feste Grundfarbe</translation>
    </message>
    <message>
        <source>Segment Length:</source>
        <translation>Segmentlänge:</translation>
    </message>
    <message>
        <source>Y Step:</source>
        <translation>Y-Schritt:</translation>
    </message>
    <message>
        <source>Pen Width:</source>
        <translation>Strichbreite:</translation>
    </message>
    <message>
        <source>X Frequency:</source>
        <translation>X-Frequenz:</translation>
    </message>
    <message>
        <source>Y Frequency:</source>
        <translation>Y-Frequenz:</translation>
    </message>
    <message>
        <source>Use Fixed Wave Color</source>
        <translation>Feste Wellenfarbe</translation>
    </message>
    <message>
        <source>Num Crystals:</source>
        <translation>Anzahl Kristalle:</translation>
    </message>
    <message>
        <source>Pulsation Amplitude:</source>
        <translation>Pulsamplitude:</translation>
    </message>
    <message>
        <source>Base Radius (Min-Max):</source>
        <translation>Grundradius (Min–Max):</translation>
    </message>
    <message>
        <source>Dyn. Hue Index Factor:</source>
        <translation>Dyn. Farbton-Indexfaktor:</translation>
    </message>
    <message>
        <source>Use Fixed Crystal Color</source>
        <translation>Feste Kristallfarbe</translation>
    </message>
    <message>
        <source>Max Radius:</source>
        <translation>Max. Radius:</translation>
    </message>
    <message>
        <source>Event Horizon Radius:</source>
        <translation>Radius Ereignishorizont:</translation>
    </message>
    <message>
        <source>Num Beams:</source>
        <translation>Anzahl Strahlen:</translation>
    </message>
    <message>
        <source>Num Circles:</source>
        <translation>Anzahl Kreise:</translation>
    </message>
    <message>
        <source>Beam Length:</source>
        <translation>Strahllänge:</translation>
    </message>
    <message>
        <source>Beam Thickness:</source>
        <translation>Strahlstärke:</translation>
    </message>
    <message>
        <source>Circle Thickness:</source>
        <translation>Kreisstärke:</translation>
    </message>
    <message>
        <source>Raindrop Diameter:</source>
        <translation>Tropfendurchmesser:</translation>
    </message>
    <message>
        <source>Rainfall Intensity:</source>
        <translation>Regenstärke:</translation>
    </message>
    <message>
        <source>Upper Velocity:</source>
        <translation>Obere Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Lower Velocity:</source>
        <translation>Untere Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Column Width:</source>
        <translation>Spaltenbreite:</translation>
    </message>
    <message>
        <source>Scroll Speed:</source>
        <translation>Lauftempo:</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Glätte:</translation>
    </message>
    <message>
        <source>Grid Lines:</source>
        <translation>Rasterlinien:</translation>
    </message>
    <message>
        <source>Expansion Speed:</source>
        <translation>Ausdehnungstempo:</translation>
    </message>
    <message>
        <source>Line Thickness:</source>
        <translation>Linienstärke:</translation>
    </message>
    <message>
        <source>Step Angle:</source>
        <translation>Schrittwinkel:</translation>
    </message>
    <message>
        <source>Number of Arms:</source>
        <translation>Anzahl Arme:</translation>
    </message>
    <message>
        <source>Time Factor (Hue Speed):</source>
        <translation>Zeitfaktor (Farbtontempo):</translation>
    </message>
    <message>
        <source>Use Fixed Spiral Color</source>
        <translation>Feste Spiralfarbe</translation>
    </message>
    <message>
        <source>Grid Step X (%):</source>
        <translation>Rasterschritt X (%):</translation>
    </message>
    <message>
        <source>Grid Step Y (%):</source>
        <translation>Rasterschritt Y (%):</translation>
    </message>
    <message>
        <source>Beam Speed:</source>
        <translation>Strahltempo:</translation>
    </message>
    <message>
        <source>Length (Min-Max):</source>
        <translation>Länge (Min–Max):</translation>
    </message>
    <message>
        <source>Thickness (Min-Max):</source>
        <translation>Stärke (Min–Max):</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Spawn Sec:</source>
        <translation>Entstehung (s):</translation>
    </message>
    <message>
        <source>Init Size:</source>
        <translation>Anfangsgröße:</translation>
    </message>
    <message>
        <source>Max Size (0=Auto):</source>
        <translation>Max. Größe (0=Auto):</translation>
    </message>
    <message>
        <source>Zoom Step:</source>
        <translation>Zoomschritt:</translation>
    </message>
    <message>
        <source>Blur Radius:</source>
        <translation>Unschärferadius:</translation>
    </message>
    <message>
        <source>Growth Force:</source>
        <translation>Wachstumskraft:</translation>
    </message>
    <message>
        <source>Wave Force:</source>
        <translation>Wellenkraft:</translation>
    </message>
    <message>
        <source>Rotate Offset:</source>
        <translation>Drehversatz:</translation>
    </message>
    <message>
        <source>Rotate Speed:</source>
        <translation>Drehtempo:</translation>
    </message>
    <message>
        <source>Pos X Offset:</source>
        <translation>Versatz Pos. X:</translation>
    </message>
    <message>
        <source>Pos Y Offset:</source>
        <translation>Versatz Pos. Y:</translation>
    </message>
    <message>
        <source>Color Mode:</source>
        <translation>Farbmodus:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Tile X:</source>
        <translation>Kachel X:</translation>
    </message>
    <message>
        <source>Tile Y:</source>
        <translation>Kachel Y:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Schritt:</translation>
    </message>
    <message>
        <source>Num Rays:</source>
        <translation>Anzahl Strahlen:</translation>
    </message>
    <message>
        <source>White Ratio:</source>
        <translation>Weißanteil:</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Kraft:</translation>
    </message>
    <message>
        <source>Force White:</source>
        <translation>Weiß erzwingen:</translation>
    </message>
    <message>
        <source>Force Black:</source>
        <translation>Schwarz erzwingen:</translation>
    </message>
    <message>
        <source>Force 2:</source>
        <translation>Kraft 2:</translation>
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
        <translation>Max. Tiefe:</translation>
    </message>
    <message>
        <source>Use Fixed Star Color</source>
        <translation>Feste Sternfarbe</translation>
    </message>
    <message>
        <source>Spawn Chance (%):</source>
        <translation>Entstehungschance (%):</translation>
    </message>
    <message>
        <source>Lifespan (Frames):</source>
        <translation>Lebensdauer (Frames):</translation>
    </message>
    <message>
        <source>Use Fixed Firework Color</source>
        <translation>Feste Feuerwerksfarbe</translation>
    </message>
    <message>
        <source>Swirl Factor:</source>
        <translation>Wirbelfaktor:</translation>
    </message>
    <message>
        <source>U Steps:</source>
        <translation>U-Schritte:</translation>
    </message>
    <message>
        <source>V Steps:</source>
        <translation>V-Schritte:</translation>
    </message>
    <message>
        <source>Light Speed:</source>
        <translation>Lichttempo:</translation>
    </message>
    <message>
        <source>Base Major Radius:</source>
        <translation>Großer Grundradius:</translation>
    </message>
    <message>
        <source>Major Radius Amp.:</source>
        <translation>Gr. Radius Amp.:</translation>
    </message>
    <message>
        <source>Base Tube Radius:</source>
        <translation>Grundradius Röhre:</translation>
    </message>
    <message>
        <source>Tube Radius Amp.:</source>
        <translation>Röhrenradius Amp.:</translation>
    </message>
    <message>
        <source>Angle Factor X:</source>
        <translation>Winkelfaktor X:</translation>
    </message>
    <message>
        <source>Angle Factor Y:</source>
        <translation>Winkelfaktor Y:</translation>
    </message>
    <message>
        <source>Angle Factor Z:</source>
        <translation>Winkelfaktor Z:</translation>
    </message>
    <message>
        <source>Projection Scale:</source>
        <translation>Proj.-Maßstab:</translation>
    </message>
    <message>
        <source>Camera Distance:</source>
        <translation>Kameraabstand:</translation>
    </message>
    <message>
        <source>Camera Dist. Amp.:</source>
        <translation>Kameraabst. Amp.:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>V-Min:</source>
        <translation>V-Min:</translation>
    </message>
    <message>
        <source>V-Max:</source>
        <translation>V-Max:</translation>
    </message>
    <message>
        <source>Twist Speed:</source>
        <translation>Verdrillungstempo:</translation>
    </message>
    <message>
        <source>Use Dynamic Hue Shift</source>
        <translation>Dynamische Farbtonverschiebung</translation>
    </message>
    <message>
        <source>Swing Width:</source>
        <translation>Schwingbreite:</translation>
    </message>
    <message>
        <source>Up Only</source>
        <translation>Nur auf</translation>
    </message>
    <message>
        <source>Down Only</source>
        <translation>Nur ab</translation>
    </message>
    <message>
        <source>Cloud Depth (X: Min-Max)</source>
        <translation>Wolkentiefe (X: Min–Max)</translation>
    </message>
    <message>
        <source>Cloud Width (Y: Min-Max)</source>
        <translation>Wolkenbreite (Y: Min–Max)</translation>
    </message>
    <message>
        <source>Cloud Height (Z: Min-Max)</source>
        <translation>Wolkenhöhe (Z: Min–Max)</translation>
    </message>
    <message>
        <source>Use Dynamic Cloud Color</source>
        <translation>Dynamische Wolkenfarbe</translation>
    </message>
    <message>
        <source>Num Lines (X-Axis):</source>
        <translation>Anzahl Linien (X-Achse):</translation>
    </message>
    <message>
        <source>Num Lines (Z-Axis):</source>
        <translation>Anzahl Linien (Z-Achse):</translation>
    </message>
    <message>
        <source>Grid Spacing:</source>
        <translation>Rasterabstand:</translation>
    </message>
    <message>
        <source>Grid Speed:</source>
        <translation>Rastertempo:</translation>
    </message>
    <message>
        <source>Grid Y Position:</source>
        <translation>Raster-Y-Position:</translation>
    </message>
    <message>
        <source>Near Clip Plane:</source>
        <translation>Nahe Schnittebene:</translation>
    </message>
    <message>
        <source>Rotation Speed X:</source>
        <translation>Drehtempo X:</translation>
    </message>
    <message>
        <source>Rotation Speed Y:</source>
        <translation>Drehtempo Y:</translation>
    </message>
    <message>
        <source>Rotation Speed Z:</source>
        <translation>Drehtempo Z:</translation>
    </message>
    <message>
        <source>Use Dynamic Cell Color</source>
        <translation>Dynamische Zellfarbe</translation>
    </message>
    <message>
        <source>Layer Count:</source>
        <translation>Anzahl Ebenen:</translation>
    </message>
    <message>
        <source>Points Per Layer:</source>
        <translation>Punkte pro Ebene:</translation>
    </message>
    <message>
        <source>Vertical Scale:</source>
        <translation>Vertikaler Maßstab:</translation>
    </message>
    <message>
        <source>Colored Mode</source>
        <translation>Farbiger Modus</translation>
    </message>
    <message>
        <source>Real Component (cRe)</source>
        <translation>Realteil (cRe)</translation>
    </message>
    <message>
        <source>Imaginary Component (cIm)</source>
        <translation>Imaginärteil (cIm)</translation>
    </message>
    <message>
        <source>Max Iterations:</source>
        <translation>Max. Iterationen:</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Use Custom Color Blend</source>
        <translation>Eigene Farbmischung</translation>
    </message>
    <message>
        <source>Gradient Dir:</source>
        <translation>Verlaufsrichtung:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Gradient Color:</source>
        <translation>Verlaufsfarbe:</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Num Patterned Lines:</source>
        <translation>Anzahl Musterlinien:</translation>
    </message>
    <message>
        <source>Dist. Btw. Lines:</source>
        <translation>Linienabstand:</translation>
    </message>
    <message>
        <source>Line Size:</source>
        <translation>Liniengröße:</translation>
    </message>
    <message>
        <source>Edge Size:</source>
        <translation>Kantengröße:</translation>
    </message>
    <message>
        <source>Num Balls:</source>
        <translation>Anzahl Bälle:</translation>
    </message>
    <message>
        <source>Ball Size:</source>
        <translation>Ballgröße:</translation>
    </message>
    <message>
        <source>Up Radius:</source>
        <translation>Radius oben:</translation>
    </message>
    <message>
        <source>Down Radius:</source>
        <translation>Radius unten:</translation>
    </message>
    <message>
        <source>Random Size</source>
        <translation>Zufallsgröße</translation>
    </message>
    <message>
        <source>Num Bubbles:</source>
        <translation>Anzahl Blasen:</translation>
    </message>
    <message>
        <source>Up Velocity:</source>
        <translation>Tempo aufwärts:</translation>
    </message>
    <message>
        <source>Down Velocity:</source>
        <translation>Tempo abwärts:</translation>
    </message>
    <message>
        <source>Distance Factor:</source>
        <translation>Abstandsfaktor:</translation>
    </message>
    <message>
        <source>Intensity Factor:</source>
        <translation>Intensitätsfaktor:</translation>
    </message>
    <message>
        <source>Use Single Base Color</source>
        <translation>Eine Grundfarbe</translation>
    </message>
    <message>
        <source>Fixed Star Size:</source>
        <translation>Feste Sterngröße:</translation>
    </message>
    <message>
        <source>Random Size (Min-Max):</source>
        <translation>Zufallsgröße (Min–Max):</translation>
    </message>
    <message>
        <source>Use Random Star Size</source>
        <translation>Zufällige Sterngröße</translation>
    </message>
    <message>
        <source>Speed Factor:</source>
        <translation>Tempofaktor:</translation>
    </message>
    <message>
        <source>Line Angle:</source>
        <translation>Linienwinkel:</translation>
    </message>
    <message>
        <source>Arc Number:</source>
        <translation>Anzahl Bögen:</translation>
    </message>
    <message>
        <source>Phase Offset:</source>
        <translation>Phasenversatz:</translation>
    </message>
    <message>
        <source>Wave Depth:</source>
        <translation>Wellentiefe:</translation>
    </message>
    <message>
        <source>Glow Passes:</source>
        <translation>Glühdurchgänge:</translation>
    </message>
    <message>
        <source>Glow Spread:</source>
        <translation>Glühstreuung:</translation>
    </message>
    <message>
        <source>Start Angle:</source>
        <translation>Startwinkel:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Maßstab:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Dichte:</translation>
    </message>
    <message>
        <source>Turbulence:</source>
        <translation>Turbulenz:</translation>
    </message>
    <message>
        <source>Connection Distance:</source>
        <translation>Verbindungsabstand:</translation>
    </message>
    <message>
        <source>Drop Density:</source>
        <translation>Tropfendichte:</translation>
    </message>
    <message>
        <source>Trail Length:</source>
        <translation>Spurlänge:</translation>
    </message>
    <message>
        <source>Ball size:</source>
        <translation>Ballgröße:</translation>
    </message>
    <message>
        <source>Wavelength:</source>
        <translation>Wellenlänge:</translation>
    </message>
    <message>
        <source>Complexity:</source>
        <translation>Komplexität:</translation>
    </message>
    <message>
        <source>Wave angle (deg):</source>
        <translation>Wellenwinkel (°):</translation>
    </message>
    <message>
        <source>Ratio A:</source>
        <translation>Verhältnis A:</translation>
    </message>
    <message>
        <source>Ratio B:</source>
        <translation>Verhältnis B:</translation>
    </message>
    <message>
        <source>Seed count:</source>
        <translation>Anzahl Keime:</translation>
    </message>
    <message>
        <source>Node count:</source>
        <translation>Anzahl Knoten:</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>Symmetrie:</translation>
    </message>
    <message>
        <source>Pendulum count:</source>
        <translation>Anzahl Pendel:</translation>
    </message>
    <message>
        <source>Particle count:</source>
        <translation>Anzahl Partikel:</translation>
    </message>
    <message>
        <source>Well count:</source>
        <translation>Anzahl Mulden:</translation>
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
        <translation>Halvora-Node-Name:</translation>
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
        <translation>Netzwerkadapter:</translation>
    </message>
    <message>
        <source>Enable Art-Net</source>
        <translation>Art-Net aktivieren</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation>Dynamischer Kanalmodus</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation>512-Kanal-Modus</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation>1024-Kanal-Modus</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation>2048-Kanal-Modus</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation>4096-Kanal-Modus</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Kanalmodus:</translation>
    </message>
</context>
<context>
    <name>ArtNetComponents</name>
    <message>
        <source>The recording of %1 whole shifting cycle(s) was cut short: %2. It holds %3 whole cycle(s).</source>
        <translation>Die Aufnahme von %1 vollständigen Wechselzyklen wurde vorzeitig beendet: %2. Sie enthält %3 vollständige Zyklen.</translation>
    </message>
</context>
<context>
    <name>ArtNetController</name>
    <message>
        <source>%1 (not present)</source>
        <translation>%1 (nicht vorhanden)</translation>
    </message>
    <message>
        <source>The adapter chosen for the show is not present. The output waits for it and takes it as soon as it is there.</source>
        <translation>Der für die Show gewählte Adapter ist nicht vorhanden. Die Ausgabe wartet auf ihn und nimmt ihn, sobald er da ist.</translation>
    </message>
</context>
<context>
    <name>ArtNetRecordWindow</name>
    <message>
        <source>Channel Mode:</source>
        <translation>Kanalmodus:</translation>
    </message>
    <message>
        <source>GPS Sync Compatible Record (BALNO)</source>
        <translation>GPS-Sync-kompatible Aufnahme (BALNO)</translation>
    </message>
    <message>
        <source>TOV6S Sync Compatible Record (Wired)</source>
        <translation>TOV6S-Sync-kompatible Aufnahme (Kabel)</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation>Dynamischer Kanalmodus</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation>512-Kanal-Modus</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation>1024-Kanal-Modus</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation>2048-Kanal-Modus</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation>4096-Kanal-Modus</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Record Art-Net</source>
        <translation>Art-Net aufnehmen</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Select Record Location</source>
        <translation>Aufnahmeort wählen</translation>
    </message>
    <message>
        <source>Record Length:</source>
        <translation>Aufnahmelänge:</translation>
    </message>
    <message>
        <source>Duration: 00:00:00.000</source>
        <translation>Dauer: 00:00:00.000</translation>
    </message>
    <message>
        <source>Size: 0 KB</source>
        <translation>Größe: 0 KB</translation>
    </message>
    <message>
        <source>Frames: 0</source>
        <translation>Frames: 0</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation> Periode(n)</translation>
    </message>
    <message>
        <source> frame(s)</source>
        <translation> Frame(s)</translation>
    </message>
    <message>
        <source>Frames: manual stop</source>
        <translation>Frames: manueller Stopp</translation>
    </message>
    <message>
        <source>Frames: auto shift cycle</source>
        <translation>Frames: Auto-Shift-Zyklus</translation>
    </message>
    <message>
        <source>Loop detect  (~%1 frames)</source>
        <translation>Schleifenerkennung  (~%1 Frames)</translation>
    </message>
    <message>
        <source>Target: %1 frames  (%2)</source>
        <translation>Ziel: %1 Frames  (%2)</translation>
    </message>
    <message>
        <source>Frames: %1  -  chaotic, stopped</source>
        <translation>Frames: %1  –  chaotisch, gestoppt</translation>
    </message>
    <message>
        <source>Frames: %1  -  period %2/%3</source>
        <translation>Frames: %1  –  Periode %2/%3</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>Frames: %1</translation>
    </message>
    <message>
        <source>Frames: %1 / %2</source>
        <translation>Frames: %1 / %2</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>The animation did not repeat within %1 frames, so it is treated as chaotic (non-periodic) and the recording was stopped automatically.

%2 frames were written. Audio reactive animations never repeat; use Duration or Frame Count for them.</source>
        <translation>Die Animation hat sich innerhalb von %1 Frames nicht wiederholt; sie gilt daher als chaotisch (nicht periodisch), und die Aufnahme wurde automatisch gestoppt.

%2 Frames wurden geschrieben. Audioreaktive Animationen wiederholen sich nie; nimm für sie Dauer oder Frame-Anzahl.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Manual (Stop Button)</source>
        <translation>Manuell (Stopp-Taste)</translation>
    </message>
    <message>
        <source>Duration (Seconds)</source>
        <translation>Dauer (Sekunden)</translation>
    </message>
    <message>
        <source>Period Count</source>
        <translation>Anzahl Perioden</translation>
    </message>
    <message>
        <source>Frame Count</source>
        <translation>Anzahl Frames</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please check file name and location.</source>
        <translation>Bitte Dateiname und Speicherort prüfen.</translation>
    </message>
    <message>
        <source>The frame count could not be written into the header of these record files:
%1</source>
        <translation>Die Frame-Anzahl konnte nicht in den Kopf dieser Aufnahmedateien geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Aufnahme gestoppt</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Größe: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner wählen</translation>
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
        <translation>Dauer: zeichnet genau Sekunden x FPS Frames auf.
Periodenanzahl: zeichnet N nahtlose Schleifen auf. Die Aufnahme
  läuft, bis der allererste aufgezeichnete Frame erneut gerendert
  wird, und endet dann, OHNE diesen wiederholten Frame zu schreiben,
  sodass die Wiedergabe ohne Sprung in Schleife läuft. Animationen,
  die sich nie wiederholen (audioreaktiv, chaotisch), enden
  automatisch, sobald die längste bekannte Periode überschritten ist.
  Ist Auto Shifting aktiv, werden N volle Zyklen aufgezeichnet
  (jeder Bildschirm spielt eine Periode, vom ersten bis zum letzten).
Frame-Anzahl: zeichnet genau N Frames auf.</translation>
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
        <translation>Dynamisch: Jedes Universe wird bis zum höchsten tatsächlich
  genutzten Kanal aufgenommen.
512 / 1024 / 2048 / 4096: Jedes Universe wird mit genau
  dieser Länge aufgenommen. Längere Daten werden gekürzt,
  kürzere mit Nullen aufgefüllt, und das Längenfeld des
  Pakets wird entsprechend gesetzt.

Dies gilt nur für die Aufnahme; für das Senden gibt es
  eine eigene Auswahl im Art-Net-Fenster.</translation>
    </message>
    <message>
        <source>BALNO: the devices synchronize themselves over GPS.

The recording is split into one file per group and every
  file starts with the GPS-Sync metadata block. The target
  FPS written into that block is your current FPS setting.

TOV6S units are synchronized over the cable, not over GPS;
  for them use the TOV6S box below.</source>
        <translation>BALNO: Die Geräte synchronisieren sich selbst über GPS.

Die Aufnahme wird in eine Datei pro Gruppe aufgeteilt, und jede
  Datei beginnt mit dem GPS-Sync-Metadatenblock. Die in diesen
  Block geschriebene Ziel-FPS ist Ihre aktuelle FPS-Einstellung.

TOV6S-Geräte werden über das Kabel synchronisiert, nicht über GPS;
  verwenden Sie für sie das TOV6S-Feld unten.</translation>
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
        <translation>TOV6S: Die Geräte werden über das Kabel synchronisiert,
  nicht über GPS.

Die Aufnahme wird genau wie beim GPS-Weg in eine Datei pro
  Gruppe aufgeteilt; das Aufnahmeverfahren ist dasselbe.

Der einzige Unterschied ist die in die Metadaten geschriebene
  Ziel-FPS: Es ist die FPS, die für das am stärksten belastete
  Universe des Patches empfohlen wird, nicht Ihre FPS-Einstellung,
  damit alle kabelsynchronisierten TOV6S im gleichen Takt laufen.
  Ihre FPS-Einstellung selbst bleibt unverändert.</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for GPS-synchronized BALNO devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file. Do you approve?</source>
        <translation>Diese Funktion passt das aufgenommene Paket ausschließlich für GPS-synchronisierte BALNO-Geräte an. Es kann nicht auf Geräten abgespielt werden, die für andere Geräte und Zwecke gekauft wurden. Jede Gruppe wird in eine eigene Aufnahmedatei getrennt. Stimmen Sie zu?</translation>
    </message>
    <message>
        <source>No driven channel was found in the patch, so the recording will keep your current %1 FPS setting.</source>
        <translation>Im Patch wurde kein angesteuerter Kanal gefunden; die Aufnahme behält daher Ihre aktuelle Einstellung von %1 FPS.</translation>
    </message>
    <message>
        <source>The target FPS written into the recording will be %1 (recommended for the heaviest universe of the patch), not your current %2 FPS setting. Your FPS setting is not changed.</source>
        <translation>In die Aufnahme wird die Ziel-FPS %1 geschrieben (empfohlen für das am stärksten belegte Universe des Patches), nicht Ihre aktuelle Einstellung von %2 FPS. Ihre FPS-Einstellung bleibt unverändert.</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

%1

Do you approve?</source>
        <translation>Diese Funktion passt das aufgezeichnete Paket ausschließlich für kabelsynchronisierte TOV6S-Geräte an. Es kann nicht auf Geräten abgespielt werden, die für andere Geräte und Zwecke gekauft wurden. Jede Gruppe wird in eine eigene Aufnahmedatei getrennt.

%1

Stimmen Sie zu?</translation>
    </message>
    <message>
        <source>Record File Exists</source>
        <translation>Aufnahmedatei vorhanden</translation>
    </message>
    <message>
        <source>A recording with this name exists already. A new recording is added to the end of it.</source>
        <translation>Eine Aufnahme mit diesem Namen ist bereits vorhanden. Eine neue Aufnahme wird an ihr Ende angehängt.</translation>
    </message>
    <message>
        <source>Recordings with this name exist already. A new recording is added to the end of each of these files.</source>
        <translation>Aufnahmen mit diesem Namen sind bereits vorhanden. Eine neue Aufnahme wird an das Ende jeder dieser Dateien angehängt.</translation>
    </message>
    <message>
        <source>Add to the end, or cancel and choose another file name.</source>
        <translation>Hängen Sie die Aufnahme an, oder brechen Sie ab und wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>Add to the End</source>
        <translation>Ans Ende anhängen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No whole frame was recorded before.</source>
        <translation>Es wurde zuvor kein vollständiger Frame aufgenommen.</translation>
    </message>
    <message>
        <source>The one whole frame recorded before is kept.</source>
        <translation>Der eine zuvor aufgenommene vollständige Frame bleibt erhalten.</translation>
    </message>
    <message>
        <source>The %1 whole frames recorded before are kept.</source>
        <translation>Die %1 zuvor aufgenommenen vollständigen Frames bleiben erhalten.</translation>
    </message>
    <message>
        <source>The recording stopped early because a record file could not be written.</source>
        <translation>Die Aufnahme wurde vorzeitig beendet, weil eine Aufnahmedatei nicht geschrieben werden konnte.</translation>
    </message>
    <message>
        <source>%1 packet(s), %2 bytes a frame</source>
        <translation>%1 Paket(e), %2 Byte je Frame</translation>
    </message>
    <message>
        <source>%1 at %2 frames per second</source>
        <translation>%1 bei %2 Frames pro Sekunde</translation>
    </message>
    <message>
        <source>Nothing was recorded: the patch sends no channel, so there was nothing to write and no record file was made.</source>
        <translation>Es wurde nichts aufgenommen: Der Patch sendet keinen Kanal, daher gab es nichts zu schreiben, und es wurde keine Aufnahmedatei angelegt.</translation>
    </message>
    <message>
        <source>The output now sends packets of the same sizes to other universes.</source>
        <translation>Die Ausgabe sendet jetzt Pakete derselben Größen an andere Universes.</translation>
    </message>
    <message>
        <source>The recording began with %1; the output now sends %2.</source>
        <translation>Die Aufnahme begann mit %1; die Ausgabe sendet jetzt %2.</translation>
    </message>
    <message>
        <source>The recording stopped because the output changed while it ran (another patch, other universes or another channel mode); a record file holds one layout only.</source>
        <translation>Die Aufnahme wurde beendet, weil sich die Ausgabe während der Aufnahme geändert hat (anderer Patch, andere Universes oder anderer Kanalmodus); eine Aufnahmedatei enthält nur ein Layout.</translation>
    </message>
    <message>
        <source>The file holds no recording of this kind.</source>
        <translation>Die Datei enthält keine Aufnahme dieser Art.</translation>
    </message>
    <message>
        <source>The earlier take has packets of the same sizes for other universes.</source>
        <translation>Die frühere Aufnahme hat Pakete derselben Größen für andere Universes.</translation>
    </message>
    <message>
        <source>Earlier take: %1. This recording: %2.</source>
        <translation>Frühere Aufnahme: %1. Diese Aufnahme: %2.</translation>
    </message>
    <message>
        <source>The recording was not added to the end of the earlier take: that take has another layout (another patch, frame rate or channel mode), so the file would play misaligned. Nothing was written; record under another file name.</source>
        <translation>Die Aufnahme wurde nicht an die frühere Aufnahme angehängt: Diese hat ein anderes Layout (anderer Patch, andere Bildrate oder anderer Kanalmodus), sodass die Datei versetzt abgespielt würde. Es wurde nichts geschrieben; nehmen Sie unter einem anderen Dateinamen auf.</translation>
    </message>
    <message>
        <source>The recording was stopped, but the frame being recorded did not finish within %1 seconds. The frame count leaves that frame out; the record file may still receive it.</source>
        <translation>Die Aufnahme wurde beendet, aber der gerade aufgenommene Frame wurde nicht innerhalb von %1 Sekunden fertig. Die Frame-Anzahl lässt diesen Frame aus; die Aufnahmedatei kann ihn noch erhalten.</translation>
    </message>
    <message>
        <source>Nothing is sent while the output is held, and a recording never skips time. Start a new recording once the output runs again.</source>
        <translation>Solange die Ausgabe angehalten ist, wird nichts gesendet, und eine Aufnahme überspringt nie Zeit. Starten Sie eine neue Aufnahme, sobald die Ausgabe wieder läuft.</translation>
    </message>
    <message>
        <source>The recording stopped because "%1" holds the output.</source>
        <translation>Die Aufnahme wurde beendet, weil „%1“ die Ausgabe anhält.</translation>
    </message>
    <message>
        <source>animation_record</source>
        <comment>the proposed file name of a recording</comment>
        <translation>animation_aufnahme</translation>
    </message>
    <message>
        <source>In the file: %1 frames</source>
        <translation>In der Datei: %1 Frames</translation>
    </message>
    <message>
        <source>In the files: %1 to %2 frames</source>
        <translation>In den Dateien: %1 bis %2 Frames</translation>
    </message>
    <message>
        <source>Nothing was recorded: no frame of the output reached the recording while it ran (the output is held while the patch editor is open), so nothing was written.</source>
        <translation>Es wurde nichts aufgenommen: Während die Aufnahme lief, erreichte sie kein einziger Frame der Ausgabe (die Ausgabe ruht, solange der Patch-Editor geöffnet ist), daher wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Art-Net output is off: the frames are recorded into the file but not sent to the devices.</source>
        <translation>Die Art-Net-Ausgabe ist aus: Die Frames werden in die Datei aufgenommen, aber nicht an die Geräte gesendet.</translation>
    </message>
    <message>
        <source>The recording began at %1 frames per second; the output now runs at %2.</source>
        <translation>Die Aufnahme begann mit %1 Bildern pro Sekunde; die Ausgabe läuft jetzt mit %2.</translation>
    </message>
    <message>
        <source>The recording stopped because the output frame rate changed while it ran; a record file holds one frame rate only, or every player would play a part of it at the wrong speed.</source>
        <translation>Die Aufnahme wurde beendet, weil sich die Bildrate der Ausgabe während der Aufnahme geändert hat; eine Aufnahmedatei hat nur eine Bildrate, sonst spielt jeder Player einen Teil davon mit falscher Geschwindigkeit ab.</translation>
    </message>
    <message>
        <source>"Period Count" needs a patch with a single group: this patch has %1 groups, and recording by periods would break the synchronisation between them. Record by duration or frame count, or use a patch with one group.</source>
        <translation>„Anzahl Perioden“ setzt einen Patch mit nur einer Gruppe voraus: Dieser Patch hat %1 Gruppen, und eine Aufnahme nach Perioden würde die Synchronisation zwischen ihnen aufheben. Nehmen Sie nach Dauer oder Anzahl Frames auf, oder verwenden Sie einen Patch mit einer Gruppe.</translation>
    </message>
    <message>
        <source>Recorded but not sent, the node does not answer: %1.</source>
        <translation>Aufgezeichnet, aber nicht gesendet, der Node antwortet nicht: %1.</translation>
    </message>
    <message>
        <source>The last recording holds universes that were not sent, their node did not answer: %1.</source>
        <translation>Die letzte Aufnahme enthält Universes, die nicht gesendet wurden, ihr Node antwortete nicht: %1.</translation>
    </message>
    <message>
        <source>Nothing was sent or recorded while the program could not run, and a recording never skips time. Start a new recording to go on.</source>
        <translation>Solange das Programm nicht laufen konnte, wurde nichts gesendet oder aufgenommen, und eine Aufnahme überspringt nie Zeit. Starten Sie eine neue Aufnahme, um weiterzumachen.</translation>
    </message>
    <message>
        <source>The computer was paused for %1 s (suspended, or the program was stopped or too busy to run); the take ends here.</source>
        <translation>Der Computer war %1 s lang angehalten (im Ruhezustand, oder das Programm war gestoppt oder zu beschäftigt, um zu laufen); die Aufnahme endet hier.</translation>
    </message>
    <message>
        <source>Part of this recording was not sent, the node did not answer for a while; it answers again: %1.</source>
        <translation>Ein Teil dieser Aufnahme wurde nicht gesendet, der Knoten hat eine Zeit lang nicht geantwortet; er antwortet wieder: %1.</translation>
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
        <translation>Tiefen-Int.</translation>
    </message>
    <message>
        <source>Mid Freq. Int.</source>
        <translation>Mitten-Int.</translation>
    </message>
    <message>
        <source>High Freq. Int.</source>
        <translation>Höhen-Int.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>AutoShiftDialog</name>
    <message>
        <source>Auto Scene Shifting</source>
        <translation>Automatischer Szenenwechsel</translation>
    </message>
    <message>
        <source>Enable Auto Shifting</source>
        <translation>Automatischen Wechsel aktivieren</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>Wait time per block:</source>
        <translation>Wartezeit pro Block:</translation>
    </message>
    <message>
        <source>Wait on Empty Screens</source>
        <translation>Bei leeren Bildschirmen warten</translation>
    </message>
    <message>
        <source>Transition Effect</source>
        <translation>Übergangseffekt</translation>
    </message>
    <message>
        <source>Random Transition</source>
        <translation>Zufälliger Übergang</translation>
    </message>
    <message>
        <source>Apply a randomly selected transition effect on every shift</source>
        <translation>Bei jedem Wechsel einen zufällig gewählten Übergangseffekt anwenden</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Perioden</translation>
    </message>
    <message>
        <source>Periods: each screen plays its animation for N periods before shifting</source>
        <translation>Perioden: Jeder Bildschirm spielt seine Animation N Perioden lang, bevor weitergeschaltet wird</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation> Periode(n)</translation>
    </message>
    <message>
        <source>"Periods" needs a patch with a single group: this patch has %1 groups, and waiting by periods would break the synchronisation between them. Wait in seconds, or use a patch with one group.</source>
        <translation>„Perioden“ setzt einen Patch mit nur einer Gruppe voraus: Dieser Patch hat %1 Gruppen, und das Warten nach Perioden würde die Synchronisation zwischen ihnen aufheben. Warten Sie in Sekunden, oder verwenden Sie einen Patch mit einer Gruppe.</translation>
    </message>
</context>
<context>
    <name>BackgroundAudioWidget</name>
    <message>
        <source>Background MP3 (optional)</source>
        <translation>Hintergrund-MP3 (optional)</translation>
    </message>
    <message>
        <source>No background music</source>
        <translation>Keine Hintergrundmusik</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Select background music</source>
        <translation>Hintergrundmusik auswählen</translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation>MP3-Audio (*.mp3)</translation>
    </message>
</context>
<context>
    <name>BlockEffects</name>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Circle Expand</source>
        <translation>Kreis aufziehen</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Diamond Wipe</source>
        <translation>Rauten-Wischen</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Auflösen</translation>
    </message>
    <message>
        <source>Horizontal Strips</source>
        <translation>Horizontale Streifen</translation>
    </message>
    <message>
        <source>Page Curl</source>
        <translation>Seite umblättern</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Verpixeln</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Strudel</translation>
    </message>
</context>
<context>
    <name>CaptureScratch</name>
    <message>
        <source>The capture could not be kept in full for saving: %1</source>
        <translation>Der Mitschnitt konnte zum Speichern nicht vollständig aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>ColorTargets</name>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Ball Color</source>
        <translation>Ballfarbe</translation>
    </message>
    <message>
        <source>Bubble Color</source>
        <translation>Blasenfarbe</translation>
    </message>
    <message>
        <source>Pulse Color</source>
        <translation>Pulsfarbe</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Grundfarbe</translation>
    </message>
    <message>
        <source>Dyn. Hot</source>
        <translation>Dyn. heiß</translation>
    </message>
    <message>
        <source>Dyn. Mid</source>
        <translation>Dyn. mittel</translation>
    </message>
    <message>
        <source>Dyn. Cool</source>
        <translation>Dyn. kalt</translation>
    </message>
    <message>
        <source>Breath Color</source>
        <translation>Atemfarbe</translation>
    </message>
    <message>
        <source>Background 1</source>
        <translation>Hintergrund 1</translation>
    </message>
    <message>
        <source>Background 2</source>
        <translation>Hintergrund 2</translation>
    </message>
    <message>
        <source>Star Color (Near)</source>
        <translation>Sternfarbe (nah)</translation>
    </message>
    <message>
        <source>Star Color (Far)</source>
        <translation>Sternfarbe (fern)</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Cloud Color</source>
        <translation>Wolkenfarbe</translation>
    </message>
    <message>
        <source>Lines Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Theme Color 1</source>
        <translation>Schemafarbe 1</translation>
    </message>
    <message>
        <source>Theme Color 2</source>
        <translation>Schemafarbe 2</translation>
    </message>
    <message>
        <source>Blend Start</source>
        <translation>Mischung Anfang</translation>
    </message>
    <message>
        <source>Blend End</source>
        <translation>Mischung Ende</translation>
    </message>
    <message>
        <source>Gradient Color</source>
        <translation>Verlaufsfarbe</translation>
    </message>
    <message>
        <source>Palette Color 1</source>
        <translation>Palettenfarbe 1</translation>
    </message>
    <message>
        <source>Palette Color 2</source>
        <translation>Palettenfarbe 2</translation>
    </message>
    <message>
        <source>Neon Edge</source>
        <translation>Neon-Rand</translation>
    </message>
    <message>
        <source>Neon Center</source>
        <translation>Neon-Mitte</translation>
    </message>
    <message>
        <source>Particle</source>
        <translation>Partikel</translation>
    </message>
    <message>
        <source>Star Color</source>
        <translation>Sternfarbe</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Farbe 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Farbe 2</translation>
    </message>
    <message>
        <source>Color 3</source>
        <translation>Farbe 3</translation>
    </message>
    <message>
        <source>Color 4</source>
        <translation>Farbe 4</translation>
    </message>
    <message>
        <source>Wave Color</source>
        <translation>Wellenfarbe</translation>
    </message>
    <message>
        <source>Crystal Color</source>
        <translation>Kristallfarbe</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Startfarbe</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Endfarbe</translation>
    </message>
    <message>
        <source>Rain Color</source>
        <translation>Regenfarbe</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Farbe </translation>
    </message>
    <message>
        <source>Fixed Spiral Color</source>
        <translation>Feste Spiralfarbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Left Edge</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right Edge</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Line Color </source>
        <translation>Linienfarbe </translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Beam Color 1</source>
        <translation>Strahlfarbe 1</translation>
    </message>
    <message>
        <source>Beam Color 2</source>
        <translation>Strahlfarbe 2</translation>
    </message>
    <message>
        <source>Fixed Star Color</source>
        <translation>Feste Sternfarbe</translation>
    </message>
    <message>
        <source>Dynamic Color (Near)</source>
        <translation>Dynamische Farbe (nah)</translation>
    </message>
    <message>
        <source>Dynamic Color (Far)</source>
        <translation>Dynamische Farbe (fern)</translation>
    </message>
    <message>
        <source>Firework Color</source>
        <translation>Feuerwerksfarbe</translation>
    </message>
    <message>
        <source>Background Color 1</source>
        <translation>Hintergrundfarbe 1</translation>
    </message>
    <message>
        <source>Background Color 2</source>
        <translation>Hintergrundfarbe 2</translation>
    </message>
    <message>
        <source>Line Color (Bright)</source>
        <translation>Linienfarbe (hell)</translation>
    </message>
    <message>
        <source>Line Color (Dark)</source>
        <translation>Linienfarbe (dunkel)</translation>
    </message>
    <message>
        <source>Cell Color (Bright)</source>
        <translation>Zellfarbe (hell)</translation>
    </message>
    <message>
        <source>Cell Color (Dark)</source>
        <translation>Zellfarbe (dunkel)</translation>
    </message>
    <message>
        <source>Cloud Center</source>
        <translation>Wolkenmitte</translation>
    </message>
    <message>
        <source>Cloud Edge</source>
        <translation>Wolkenrand</translation>
    </message>
    <message>
        <source>Cell Color 1</source>
        <translation>Zellfarbe 1</translation>
    </message>
    <message>
        <source>Cell Color 2</source>
        <translation>Zellfarbe 2</translation>
    </message>
    <message>
        <source>Rectangle Color</source>
        <translation>Rechteckfarbe</translation>
    </message>
    <message>
        <source>Circle Color</source>
        <translation>Kreisfarbe</translation>
    </message>
    <message>
        <source>Left Color</source>
        <translation>Farbe links</translation>
    </message>
    <message>
        <source>Right Color</source>
        <translation>Farbe rechts</translation>
    </message>
    <message>
        <source>Pie Color 1</source>
        <translation>Segmentfarbe 1</translation>
    </message>
    <message>
        <source>Pie Color 2</source>
        <translation>Segmentfarbe 2</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Initial BG</source>
        <translation>Anfangshintergrund</translation>
    </message>
    <message>
        <source>Palette Color </source>
        <translation>Palettenfarbe </translation>
    </message>
    <message>
        <source>Square Color</source>
        <translation>Quadratfarbe</translation>
    </message>
    <message>
        <source>Swing Color</source>
        <translation>Schwingfarbe</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Objektfarbe</translation>
    </message>
    <message>
        <source>Base Wipe Color</source>
        <translation>Grund-Wischfarbe</translation>
    </message>
    <message>
        <source>Layer %1 Color</source>
        <translation>Ebene %1 Farbe</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Primärfarbe</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>Sekundärfarbe</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Dark Color</source>
        <translation>Dunkle Farbe</translation>
    </message>
    <message>
        <source>Bright Color</source>
        <translation>Helle Farbe</translation>
    </message>
    <message>
        <source>Edge Color</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <source>Cell Color</source>
        <translation>Zellfarbe</translation>
    </message>
    <message>
        <source>Iris Color</source>
        <translation>Irisfarbe</translation>
    </message>
    <message>
        <source>Pupil Color</source>
        <translation>Pupillenfarbe</translation>
    </message>
    <message>
        <source>Rim Color</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <source>Sky Top</source>
        <translation>Himmel oben</translation>
    </message>
    <message>
        <source>Sky Bottom</source>
        <translation>Himmel unten</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Zielfarbe</translation>
    </message>
    <message>
        <source>Arm Outer Color</source>
        <translation>Arm-Außenfarbe</translation>
    </message>
    <message>
        <source>Fixed Color</source>
        <translation>Feste Farbe</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Knotenfarbe</translation>
    </message>
    <message>
        <source>Connection Color</source>
        <translation>Verbindungsfarbe</translation>
    </message>
    <message>
        <source>Center Color</source>
        <translation>Mittenfarbe</translation>
    </message>
    <message>
        <source>Outer Color</source>
        <translation>Außenfarbe</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>Rasterfarbe</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>Sonnenfarbe</translation>
    </message>
    <message>
        <source>Blob Color</source>
        <translation>Blob-Farbe</translation>
    </message>
    <message>
        <source>Core Color</source>
        <translation>Kernfarbe</translation>
    </message>
    <message>
        <source>Hex Color</source>
        <translation>Sechseckfarbe</translation>
    </message>
    <message>
        <source>Snow Color</source>
        <translation>Schneefarbe</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>Spitzenfarbe</translation>
    </message>
    <message>
        <source>Valley Color</source>
        <translation>Talfarbe</translation>
    </message>
    <message>
        <source>Accretion Disk</source>
        <translation>Akkretionsscheibe</translation>
    </message>
    <message>
        <source>Particle Color</source>
        <translation>Partikelfarbe</translation>
    </message>
    <message>
        <source>Synapse Color</source>
        <translation>Synapsenfarbe</translation>
    </message>
    <message>
        <source>Signal Color</source>
        <translation>Signalfarbe</translation>
    </message>
    <message>
        <source>Cold Color</source>
        <translation>Kalte Farbe</translation>
    </message>
    <message>
        <source>Hot Color</source>
        <translation>Heiße Farbe</translation>
    </message>
    <message>
        <source>Glitch Color</source>
        <translation>Glitch-Farbe</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Farbe unten</translation>
    </message>
    <message>
        <source>Mid Color</source>
        <translation>Mittlere Farbe</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Farbe oben</translation>
    </message>
</context>
<context>
    <name>ColorWipeSettingsWindow</name>
    <message>
        <source>Left to Right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Von oben nach unten</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Von unten nach oben</translation>
    </message>
    <message>
        <source>Top-Left to Bot-Right</source>
        <translation>Oben links → unten rechts</translation>
    </message>
    <message>
        <source>Bot-Right to Top-Left</source>
        <translation>Unten rechts → oben links</translation>
    </message>
    <message>
        <source>Top-Right to Bot-Left</source>
        <translation>Oben rechts → unten links</translation>
    </message>
    <message>
        <source>Bot-Left to Top-Right</source>
        <translation>Unten links → oben rechts</translation>
    </message>
    <message>
        <source>TL to BR</source>
        <translation>OL → UR</translation>
    </message>
    <message>
        <source>BR to TL</source>
        <translation>UR → OL</translation>
    </message>
    <message>
        <source>TR to BL</source>
        <translation>OR → UL</translation>
    </message>
    <message>
        <source>BL to TR</source>
        <translation>UL → OR</translation>
    </message>
</context>
<context>
    <name>CopyProgress</name>
    <message>
        <source>Saving the Project</source>
        <translation>Projekt wird gespeichert</translation>
    </message>
    <message>
        <source>Copying the project's files into %1</source>
        <translation>Die Dateien des Projekts werden nach %1 kopiert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 MB</source>
        <translation>%1 von %2 MB</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen …</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Corvane Window</source>
        <translation>Corvane-Fenster</translation>
    </message>
    <message>
        <source>Corvane Settings</source>
        <translation>Corvane-Einstellungen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation>Zielgruppe</translation>
    </message>
    <message>
        <source>Target IP</source>
        <translation>Ziel-IP</translation>
    </message>
    <message>
        <source>Target IP:</source>
        <translation>Ziel-IP:</translation>
    </message>
    <message>
        <source>BroadCast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>Manual IP</source>
        <translation>Manuelle IP</translation>
    </message>
    <message>
        <source>-----------------</source>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Manual IP:</source>
        <translation>Manuelle IP:</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Single Addition</source>
        <translation>Einzeln hinzufügen</translation>
    </message>
    <message>
        <source>Multiple Addition</source>
        <translation>Mehrere hinzufügen</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universe</translation>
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
        <translation>Mehrere Universes</translation>
    </message>
    <message>
        <source>Universe Start Address</source>
        <translation>Start-Universe</translation>
    </message>
    <message>
        <source>Universe End Address</source>
        <translation>End-Universe</translation>
    </message>
    <message>
        <source>Add and Close</source>
        <translation>Hinzufügen und schließen</translation>
    </message>
    <message>
        <source>Single Universe</source>
        <translation>Einzelnes Universe</translation>
    </message>
    <message>
        <source>SubNet</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Port No</source>
        <translation>Port-Nr.</translation>
    </message>
    <message>
        <source>By Universe</source>
        <translation>Nach Universe</translation>
    </message>
    <message>
        <source>By Port No</source>
        <translation>Nach Port-Nr.</translation>
    </message>
    <message>
        <source>Start Port No</source>
        <translation>Start-Port-Nr.</translation>
    </message>
    <message>
        <source>End Port No</source>
        <translation>End-Port-Nr.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please select a valid group.</source>
        <translation>Bitte eine gültige Gruppe wählen.</translation>
    </message>
    <message>
        <source>Invalid IP Address format.</source>
        <translation>Ungültiges IP-Adressformat.</translation>
    </message>
    <message>
        <source>Start address cannot be greater than end address.</source>
        <translation>Die Startadresse darf nicht größer als die Endadresse sein.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>You are about to add %1 Corvanes.
This might take a moment. Continue?</source>
        <translation>Es werden %1 Corvanes hinzugefügt.
Das kann einen Moment dauern. Fortfahren?</translation>
    </message>
    <message>
        <source>Group "%1" already has a Corvane sending to %2 at port %3.
Add another one at the same address?</source>
        <translation>Die Gruppe „%1“ hat bereits ein Corvane, das an %2 auf Port %3 sendet.
Ein weiteres an derselben Adresse hinzufügen?</translation>
    </message>
    <message>
        <source>Group "%1" already sends to %2 at %3 of these port addresses (the first: port %4).
Add them all the same?</source>
        <translation>Die Gruppe „%1“ sendet bereits an %2 auf %3 dieser Port-Adressen (die erste: Port %4).
Trotzdem alle hinzufügen?</translation>
    </message>
    <message>
        <source>Corvane Already Added</source>
        <translation>Corvane bereits vorhanden</translation>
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
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Search device name or IP...</source>
        <translation>Gerätename oder IP suchen …</translation>
    </message>
    <message>
        <source>Sort by IP</source>
        <translation>Nach IP</translation>
    </message>
    <message>
        <source>Sort by Universe</source>
        <translation>Nach Universe</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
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
        <translation>Eigene Kanalzahl</translation>
    </message>
    <message>
        <source>Set All Devices Length:</source>
        <translation>Länge für alle Geräte:</translation>
    </message>
    <message>
        <source>Added Devices</source>
        <translation>Hinzugefügte Geräte</translation>
    </message>
    <message>
        <source>Add New Device</source>
        <translation>Neues Gerät hinzufügen</translation>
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
        <translation>Netzwerkadapter:</translation>
    </message>
    <message>
        <source>Address Counting</source>
        <translation>Adresszählung</translation>
    </message>
    <message>
        <source>Simple Color</source>
        <translation>Einfache Farbe</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation>Testart:</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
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
        <translation>Zählung läuft …</translation>
    </message>
    <message>
        <source>000.000.000.000</source>
        <translation>000.000.000.000</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>Kaltweiß</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>Warmweiß</translation>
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
        <translation>Kanalanzahl</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Universe </source>
        <translation>Universe </translation>
    </message>
    <message>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <source>Bind Index</source>
        <translation>Bind-Index</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Enable Art-Net</source>
        <translation>Art-Net aktivieren</translation>
    </message>
    <message>
        <source>Enable Test Mode</source>
        <translation>Testmodus aktivieren</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>Farbkanal</translation>
    </message>
    <message>
        <source>Select Length</source>
        <translation>Länge wählen</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>Enter Channel Length (1-4096):</source>
        <translation>Kanalzahl eingeben (1–4096):</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>E/A</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Kanalmodus</translation>
    </message>
    <message>
        <source>Ch Length</source>
        <translation>Kanalzahl</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source> Ch</source>
        <translation> K</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>No device is selected.

Test broadcast only sends data to devices whose 'State' checkbox is ticked in the device table. Tick the devices you want to test (or use 'Select All'), then enable Test Mode again.</source>
        <translation>Kein Gerät ausgewählt.

Der Testversand sendet nur an Geräte, deren Kästchen „Aktiv“ in der Gerätetabelle angehakt ist. Haken Sie die zu testenden Geräte an (oder nutzen Sie „Alle auswählen“) und aktivieren Sie den Testmodus dann erneut.</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>Geräte-Manager</translation>
    </message>
    <message>
        <source>%1  -  TEST MODE: %2 / %3 device(s) selected%4</source>
        <translation>%1  -  TESTMODUS: %2 / %3 Gerät(e) ausgewählt%4</translation>
    </message>
    <message>
        <source>  -  NO OUTPUT</source>
        <translation>  -  KEINE AUSGABE</translation>
    </message>
    <message>
        <source>Device Is Not Enabled</source>
        <translation>Gerät ist nicht aktiviert</translation>
    </message>
    <message>
        <source>This device is not enabled</source>
        <translation>Dieses Gerät ist nicht aktiviert</translation>
    </message>
    <message>
        <source>Address counting only runs on enabled devices. Enable the device in the list first, then start counting.</source>
        <translation>Das Adresszählen läuft nur auf aktivierten Geräten. Aktivieren Sie das Gerät zuerst in der Liste und starten Sie dann das Zählen.</translation>
    </message>
    <message>
        <source>Test Mode Is Off</source>
        <translation>Testmodus ist aus</translation>
    </message>
    <message>
        <source>Enable Test Mode first</source>
        <translation>Zuerst den Testmodus aktivieren</translation>
    </message>
    <message>
        <source>Address counting sends to the devices only while test mode is on. Tick 'Enable Test Mode', then start counting.</source>
        <translation>Das Adresszählen sendet nur an die Geräte, solange der Testmodus an ist. Haken Sie „Testmodus aktivieren“ an und starten Sie dann das Zählen.</translation>
    </message>
    <message>
        <source>Art-Net Output Is Off</source>
        <translation>Art-Net-Ausgabe ist aus</translation>
    </message>
    <message>
        <source>Enable Art-Net first</source>
        <translation>Zuerst Art-Net aktivieren</translation>
    </message>
    <message>
        <source>Test frames go out only while Art-Net output is on. Tick 'Enable Art-Net', then start counting.</source>
        <translation>Testframes werden nur gesendet, solange die Art-Net-Ausgabe an ist. Haken Sie „Art-Net aktivieren“ an und starten Sie dann das Zählen.</translation>
    </message>
    <message>
        <source>No Device Selected</source>
        <translation>Kein Gerät ausgewählt</translation>
    </message>
    <message>
        <source>Select a device in the list first</source>
        <translation>Wählen Sie zuerst ein Gerät in der Liste aus</translation>
    </message>
    <message>
        <source>Address counting starts at the device selected in the list. Click an enabled device's row, then start counting.</source>
        <translation>Das Adresszählen beginnt bei dem Gerät, das in der Liste ausgewählt ist. Klicken Sie auf die Zeile eines aktivierten Geräts und starten Sie dann das Zählen.</translation>
    </message>
    <message>
        <source>%1 (reports %2)</source>
        <translation>%1 (meldet %2)</translation>
    </message>
    <message>
        <source>%1 (no data)</source>
        <translation>%1 (keine Daten)</translation>
    </message>
    <message>
        <source>Not Counting</source>
        <translation>Zählung aus</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Custom Channel</source>
        <translation>Eigene Kanalzahl</translation>
    </message>
    <message>
        <source>Are you sure you want to set ALL devices to '%1' (%2 Ch) mode?</source>
        <translation>Sollen wirklich ALLE Geräte auf den Modus „%1“ (%2 Kanäle) gesetzt werden?</translation>
    </message>
    <message>
        <source>Universal Update</source>
        <translation>Alle Geräte ändern</translation>
    </message>
</context>
<context>
    <name>DistributeSpacingDialog</name>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Spacing between items:</source>
        <translation>Abstand zwischen Elementen:</translation>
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
        <translation>Kontr.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bright.</source>
        <translation>Hellig.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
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
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
</context>
<context>
    <name>FeedBackWindow</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>FfmpegPipeEncoder</name>
    <message>
        <source>The video encoder (ffmpeg) could not be started:
%1</source>
        <translation>Der Video-Encoder (ffmpeg) konnte nicht gestartet werden:
%1</translation>
    </message>
    <message>
        <source>ffmpeg closed unexpectedly.</source>
        <translation>ffmpeg wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>A frame could not be written to ffmpeg.
%1</source>
        <translation>Ein Bild konnte nicht an ffmpeg übergeben werden.
%1</translation>
    </message>
    <message>
        <source>ffmpeg is not accepting frames.
%1</source>
        <translation>ffmpeg nimmt keine Bilder an.
%1</translation>
    </message>
    <message>
        <source>The encoder is not open.</source>
        <translation>Der Encoder ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The temporary file could not be moved:
%1</source>
        <translation>Die temporäre Datei konnte nicht verschoben werden:
%1</translation>
    </message>
    <message>
        <source>ffmpeg timed out.</source>
        <translation>Zeitüberschreitung bei ffmpeg.</translation>
    </message>
    <message>
        <source>Could not open the file for writing:
%1
%2</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden:
%1
%2</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The file changed while it was being copied: %1</source>
        <translation>Die Datei hat sich geändert, während sie kopiert wurde: %1</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
</context>
<context>
    <name>FixtureLayout2DView</name>
    <message>
        <source>No layout</source>
        <translation>Kein Layout</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
</context>
<context>
    <name>FixturePreviewWindow</name>
    <message>
        <source>Fixture Preview</source>
        <translation>Fixture-Vorschau</translation>
    </message>
    <message>
        <source>2D Layout</source>
        <translation>2D-Layout</translation>
    </message>
    <message>
        <source>3D Preview</source>
        <translation>3D-Vorschau</translation>
    </message>
    <message>
        <source>Items: %1    X: %2  Y: %3  Z: %4</source>
        <translation>Elemente: %1    X: %2  Y: %3  Z: %4</translation>
    </message>
    <message>
        <source>    Arc: %1deg  R: %2</source>
        <translation>    Bogen: %1°  R: %2</translation>
    </message>
    <message>
        <source>    Min gap: %1 / LED %2 %3</source>
        <translation>    Min. Abstand: %1 / LED %2 %3</translation>
    </message>
    <message>
        <source>(OVERLAP)</source>
        <translation>(ÜBERLAPPUNG)</translation>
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
        <translation>Layout-Karte</translation>
    </message>
    <message>
        <source>Count X:</source>
        <translation>Anzahl X:</translation>
    </message>
    <message>
        <source>Count Y:</source>
        <translation>Anzahl Y:</translation>
    </message>
    <message>
        <source>Count Z:</source>
        <translation>Anzahl Z:</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>Versatz X:</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>Versatz Y:</translation>
    </message>
    <message>
        <source>Offset Z:</source>
        <translation>Versatz Z:</translation>
    </message>
    <message>
        <source>Start Distance of Z:</source>
        <translation>Startabstand Z:</translation>
    </message>
    <message>
        <source>Address Configuration</source>
        <translation>Adresskonfiguration</translation>
    </message>
    <message>
        <source>X-Y Pattern:</source>
        <translation>X-Y-Muster:</translation>
    </message>
    <message>
        <source>Bottom Left to Bottom Right</source>
        <translation>Unten links nach unten rechts</translation>
    </message>
    <message>
        <source>Bottom Left to Top Left</source>
        <translation>Unten links nach oben links</translation>
    </message>
    <message>
        <source>Bottom Right to Bottom Left</source>
        <translation>Unten rechts nach unten links</translation>
    </message>
    <message>
        <source>Bottom Right to Top Right</source>
        <translation>Unten rechts nach oben rechts</translation>
    </message>
    <message>
        <source>Top Left to Bottom Left</source>
        <translation>Oben links nach unten links</translation>
    </message>
    <message>
        <source>Top Left to Top Right</source>
        <translation>Oben links nach oben rechts</translation>
    </message>
    <message>
        <source>Top Right to Bottom Right</source>
        <translation>Oben rechts nach unten rechts</translation>
    </message>
    <message>
        <source>Top Right to Top Left</source>
        <translation>Oben rechts nach oben links</translation>
    </message>
    <message>
        <source>Z Pattern:</source>
        <translation>Z-Muster:</translation>
    </message>
    <message>
        <source>Front to Back</source>
        <translation>Vorne nach hinten</translation>
    </message>
    <message>
        <source>Back to Front</source>
        <translation>Hinten nach vorne</translation>
    </message>
    <message>
        <source>With Serpentine</source>
        <translation>Mit Serpentine</translation>
    </message>
    <message>
        <source>Channel Start Address:</source>
        <translation>Startadresse Kanal:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Fixture Settings</source>
        <translation>Fixture-Einstellungen</translation>
    </message>
    <message>
        <source>Fixture Name</source>
        <translation>Fixture-Name</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation>Zielgruppe</translation>
    </message>
    <message>
        <source>Target Corvane</source>
        <translation>Ziel-Corvane</translation>
    </message>
    <message>
        <source>Shape Type</source>
        <translation>Formtyp</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>End Angle</source>
        <translation>Endwinkel</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>LED Channel:</source>
        <translation>LED-Kanal:</translation>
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
        <translation>K. 1:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>Kaltweiß</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>Warmweiß</translation>
    </message>
    <message>
        <source>Ch. 2:</source>
        <translation>K. 2:</translation>
    </message>
    <message>
        <source>Ch. 3:</source>
        <translation>K. 3:</translation>
    </message>
    <message>
        <source>Ch. 4:</source>
        <translation>K. 4:</translation>
    </message>
    <message>
        <source>Ch. 5:</source>
        <translation>K. 5:</translation>
    </message>
    <message>
        <source>Ch. 6:</source>
        <translation>K. 6:</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>Kinetik</translation>
    </message>
    <message>
        <source>Kinetic Channel</source>
        <translation>Kinetik-Kanal</translation>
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
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>Kinetic Role</source>
        <translation>Kinetik-Funktion</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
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
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Pump Power</source>
        <translation>Pumpenleistung</translation>
    </message>
    <message>
        <source>Channel Function</source>
        <translation>Kanalfunktion</translation>
    </message>
    <message>
        <source>R Channel</source>
        <translation>R-Kanal</translation>
    </message>
    <message>
        <source>G Channel</source>
        <translation>G-Kanal</translation>
    </message>
    <message>
        <source>B Channel</source>
        <translation>B-Kanal</translation>
    </message>
    <message>
        <source>Mean R-G Channels</source>
        <translation>Mittel R-G-Kanäle</translation>
    </message>
    <message>
        <source>Mean R-B Channels</source>
        <translation>Mittel R-B-Kanäle</translation>
    </message>
    <message>
        <source>Mean G-B Channels</source>
        <translation>Mittel G-B-Kanäle</translation>
    </message>
    <message>
        <source>Mean R-G-B Channels</source>
        <translation>Mittel R-G-B-Kanäle</translation>
    </message>
    <message>
        <source>Minimum Channel Value</source>
        <translation>Minimaler Kanalwert</translation>
    </message>
    <message>
        <source>Median Channel Value</source>
        <translation>Median-Kanalwert</translation>
    </message>
    <message>
        <source>Maximum Channel Value</source>
        <translation>Maximaler Kanalwert</translation>
    </message>
    <message>
        <source>Animation Related</source>
        <translation>Animationsbezogen</translation>
    </message>
    <message>
        <source>Bit Resolution</source>
        <translation>Bit-Auflösung</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Edit Fixture</source>
        <translation>Fixture bearbeiten</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Add New Fixture</source>
        <translation>Neues Fixture hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;&amp; Close</source>
        <translation>Hinzufügen, fertig</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Fixture name cannot be left blank!</source>
        <translation>Der Fixture-Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>A fixture cannot be created without a group!</source>
        <translation>Ein Fixture kann nicht ohne Gruppe angelegt werden!</translation>
    </message>
    <message>
        <source>You cannot deselect an existing channel.</source>
        <translation>Ein vorhandener Kanal kann nicht abgewählt werden.</translation>
    </message>
    <message>
        <source>Channel Start Address cannot be greater than Channel Limit!</source>
        <translation>Die Kanal-Startadresse darf nicht größer als das Kanallimit sein!</translation>
    </message>
    <message>
        <source>Each count must lie between 1 and %1.</source>
        <translation>Jede Anzahl muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>Offsets and the start distance of Z must lie between 0 and %1.</source>
        <translation>Versätze und der Startabstand von Z müssen zwischen 0 und %1 liegen.</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Speichern, fertig</translation>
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
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>X Repeater</source>
        <translation>X-Wiederholung</translation>
    </message>
    <message>
        <source>Y Repeater</source>
        <translation>Y-Wiederholung</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Ansichtsoptionen</translation>
    </message>
    <message>
        <source>Effect Color</source>
        <translation>Effektfarbe</translation>
    </message>
    <message>
        <source>Neon Effect</source>
        <translation>Neon-Effekt</translation>
    </message>
    <message>
        <source>Select Effect Color</source>
        <translation>Effektfarbe wählen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>GrayScale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Edge Detect</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Verpixeln</translation>
    </message>
    <message>
        <source>Neon Glow</source>
        <translation>Neonleuchten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Frame Editor</source>
        <translation>Frame-Editor</translation>
    </message>
</context>
<context>
    <name>FramePanels</name>
    <message>
        <source>Reset all parameters to defaults</source>
        <translation>Alle Parameter auf Standardwerte zurücksetzen</translation>
    </message>
</context>
<context>
    <name>GroupsTreeWidget</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Change Group Color</source>
        <translation>Gruppenfarbe ändern</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Groups / Corvanes / Fixtures</source>
        <translation>Gruppen / Corvanes / Fixtures</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>Neue Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Gruppenname:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>IloServiceClient</name>
    <message>
        <source>The installed AI service is outdated and does not support this version of the application.

It will be reinstalled.</source>
        <translation>Der installierte KI-Dienst ist veraltet und unterstützt diese Programmversion nicht.

Er wird neu installiert.</translation>
    </message>
    <message>
        <source>Service exited unexpectedly (code %1).</source>
        <translation>Der Dienst wurde unerwartet beendet (Code %1).</translation>
    </message>
    <message>
        <source>Port %1 is in use by a program of another user; it was not used as the AI service.</source>
        <translation>Port %1 wird von einem Programm eines anderen Benutzers belegt; er wurde nicht als KI-Dienst verwendet.</translation>
    </message>
    <message>
        <source>IloAIService.exe not found. Place the 'IloAIService' folder next to the application executable.</source>
        <translation>IloAIService.exe nicht gefunden. Legen Sie den Ordner „IloAIService“ neben die Programmdatei.</translation>
    </message>
    <message>
        <source>Could not connect to IloAIService on port %1.</source>
        <translation>Keine Verbindung zu IloAIService auf Port %1.</translation>
    </message>
</context>
<context>
    <name>IloServiceInstaller</name>
    <message>
        <source>An installation is already in progress...</source>
        <translation>Eine Installation läuft bereits …</translation>
    </message>
    <message>
        <source>Permission denied: no writable folder was found for the AI service.

The folder
%1
could not be created or written to. Check that your user profile folder is accessible and not full, then try again.</source>
        <translation>Zugriff verweigert: Für den KI-Dienst wurde kein beschreibbarer Ordner gefunden.

Der Ordner
%1
konnte nicht angelegt oder beschrieben werden. Prüfen Sie, ob Ihr Benutzerprofilordner erreichbar und nicht voll ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Permission denied: the download folder is not writable:
%1

The installation was cancelled; nothing was changed.</source>
        <translation>Zugriff verweigert: Der Download-Ordner ist nicht beschreibbar:
%1

Die Installation wurde abgebrochen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Not enough free disk space. About %1 GB is required on:
%2</source>
        <translation>Nicht genug freier Speicherplatz. Benötigt werden etwa %1 GB auf:
%2</translation>
    </message>
    <message>
        <source>The download did not start.

The server could not be reached, or a security product is blocking the connection.

Address:
%1</source>
        <translation>Der Download hat nicht begonnen.

Der Server war nicht erreichbar, oder ein Sicherheitsprogramm blockiert die Verbindung.

Adresse:
%1</translation>
    </message>
    <message>
        <source>Permission denied: could not create the download file:
%1

Windows did not allow writing to this folder (%2).
The installation was cancelled; nothing was changed.</source>
        <translation>Zugriff verweigert: Die Download-Datei konnte nicht angelegt werden:
%1

Das System hat das Schreiben in diesen Ordner nicht erlaubt (%2).
Die Installation wurde abgebrochen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Could not create the download file:
%1

Reason: %2

The installation was cancelled; nothing was changed.</source>
        <translation>Die Download-Datei konnte nicht angelegt werden:
%1

Grund: %2

Die Installation wurde abgebrochen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Checking package information...</source>
        <translation>Paketinformationen werden geprüft …</translation>
    </message>
    <message>
        <source>Connecting to the download server...</source>
        <translation>Verbindung zum Download-Server wird hergestellt …</translation>
    </message>
    <message>
        <source>Resuming download at %1 MB...</source>
        <translation>Download wird bei %1 MB fortgesetzt …</translation>
    </message>
    <message>
        <source>Failed to write the downloaded data to disk:
%1

Reason: %2
The disk may be full.</source>
        <translation>Die heruntergeladenen Daten konnten nicht auf die Festplatte geschrieben werden:
%1

Grund: %2
Die Festplatte ist möglicherweise voll.</translation>
    </message>
    <message>
        <source>Downloading AI service: %1 MB</source>
        <translation>KI-Dienst wird heruntergeladen: %1 MB</translation>
    </message>
    <message>
        <source>Downloading AI service: %1%  (%2 / %3 MB)</source>
        <translation>KI-Dienst wird heruntergeladen: %1 %  (%2 / %3 MB)</translation>
    </message>
    <message>
        <source>Connection problem (%1). Retrying in %2 s... (%3/%4)</source>
        <translation>Verbindungsproblem (%1). Neuer Versuch in %2 s … (%3/%4)</translation>
    </message>
    <message>
        <source>Failed to write the downloaded data to disk:
%1

The disk may be full.</source>
        <translation>Die heruntergeladenen Daten konnten nicht auf die Festplatte geschrieben werden:
%1

Die Festplatte ist möglicherweise voll.</translation>
    </message>
    <message>
        <source>The download could not be resumed. Please try again.</source>
        <translation>Der Download konnte nicht fortgesetzt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The download could not be completed. Please try again.</source>
        <translation>Der Download konnte nicht abgeschlossen werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The download server returned an error (HTTP %1).

The AI service package could not be downloaded. Please try again later.

Address:
%2</source>
        <translation>Der Download-Server hat einen Fehler gemeldet (HTTP %1).

Das KI-Dienstpaket konnte nicht heruntergeladen werden. Bitte versuchen Sie es später erneut.

Adresse:
%2</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The download server sent an invalid response.</source>
        <translation>Der Download-Server hat eine ungültige Antwort gesendet.</translation>
    </message>
    <message>
        <source>The download is incomplete (%1 of %2 MB). Please try again.</source>
        <translation>Der Download ist unvollständig (%1 von %2 MB). Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The downloaded package has an unexpected size and was deleted. Please try again.</source>
        <translation>Das heruntergeladene Paket hat eine unerwartete Größe und wurde gelöscht. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The download did not complete; no data was received.</source>
        <translation>Der Download wurde nicht abgeschlossen; es wurden keine Daten empfangen.</translation>
    </message>
    <message>
        <source>The downloaded AI service package is damaged or incomplete, so it was not installed.

Details: %1

The damaged file has been deleted. Please try again; the package will be downloaded again.</source>
        <translation>Das heruntergeladene KI-Dienstpaket ist beschädigt oder unvollständig und wurde daher nicht installiert.

Details: %1

Die beschädigte Datei wurde gelöscht. Bitte versuchen Sie es erneut; das Paket wird neu heruntergeladen.</translation>
    </message>
    <message>
        <source>Verifying the downloaded package: %1%</source>
        <translation>Heruntergeladenes Paket wird geprüft: %1 %</translation>
    </message>
    <message>
        <source>Extracting %1%  -  %2</source>
        <translation>Entpacken %1 %  -  %2</translation>
    </message>
    <message>
        <source>Verifying the downloaded package...</source>
        <translation>Heruntergeladenes Paket wird geprüft …</translation>
    </message>
    <message>
        <source>The AI service package could not be extracted.

Details: %1

The downloaded file has been deleted. Check that there is enough free disk space and try again.</source>
        <translation>Das KI-Dienstpaket konnte nicht entpackt werden.

Details: %1

Die heruntergeladene Datei wurde gelöscht. Prüfen Sie, ob genug freier Speicherplatz vorhanden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The archive was extracted but the package is incomplete (IloAIService.exe or its _internal folder is missing).

The downloaded file has been deleted. Please try again.</source>
        <translation>Das Archiv wurde entpackt, aber das Paket ist unvollständig (IloAIService.exe oder sein Ordner _internal fehlt).

Die heruntergeladene Datei wurde gelöscht. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The previous AI service files could not be replaced:
%1

IloAIService.exe may still be running. Close it (or restart the computer) and try again.</source>
        <translation>Die bisherigen Dateien des KI-Dienstes konnten nicht ersetzt werden:
%1

IloAIService.exe läuft möglicherweise noch. Beenden Sie ihn (oder starten Sie den Computer neu) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not move the AI service into place:
%1</source>
        <translation>Der KI-Dienst konnte nicht an seinen Platz verschoben werden:
%1</translation>
    </message>
    <message>
        <source>The AI service was extracted but could not be registered:
%1</source>
        <translation>Der KI-Dienst wurde entpackt, konnte aber nicht registriert werden:
%1</translation>
    </message>
    <message>
        <source>AI service installed.</source>
        <translation>KI-Dienst installiert.</translation>
    </message>
    <message>
        <source>AI service not set up.

No download server is configured for the AI service (setting "%1"), so it cannot be installed or updated.

To set one up, close the program and enter the server's address in the settings file
%2
as the key "%3" in the section [%4]. A service already installed on this computer is used instead when the program is started with the environment variable ILOAI_SERVICE_EXE naming its program.</source>
        <translation>KI-Dienst nicht eingerichtet.

Für den KI-Dienst ist kein Download-Server eingestellt (Einstellung "%1"), daher kann er weder installiert noch aktualisiert werden.

Um einen einzurichten, schließen Sie das Programm und tragen Sie die Adresse des Servers in die Einstellungsdatei
%2
als Schlüssel "%3" im Abschnitt [%4] ein. Ein bereits auf diesem Computer installierter Dienst wird stattdessen verwendet, wenn das Programm mit der Umgebungsvariablen ILOAI_SERVICE_EXE gestartet wird, die sein Programm nennt.</translation>
    </message>
</context>
<context>
    <name>ImageAdjustmentRows</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Tönung</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Dynamik</translation>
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
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Reset to Original Size</source>
        <translation>Auf Originalgröße zurücksetzen</translation>
    </message>
    <message>
        <source>Offset / Resize...</source>
        <translation>Versatz / Größe ändern …</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Bild speichern unter …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Deckend</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
</context>
<context>
    <name>ImageUpdateDialog</name>
    <message>
        <source>Update Image</source>
        <translation>Bild aktualisieren</translation>
    </message>
    <message>
        <source>Images in patch</source>
        <translation>Bilder im Patch</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Reset Adjustments</source>
        <translation>Anpassungen zurücksetzen</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Keine Vorschau</translation>
    </message>
    <message>
        <source>Item box: %1 x %2  (%3)      Source: %4 x %5  (%6)</source>
        <translation>Elementrahmen: %1 x %2  (%3)      Quelle: %4 x %5  (%6)</translation>
    </message>
    <message>
        <source>      [source replaced]</source>
        <translation>      [Quelle ersetzt]</translation>
    </message>
    <message>
        <source>      [no source file - use Browse]</source>
        <translation>      [keine Quelldatei – „Durchsuchen“ verwenden]</translation>
    </message>
    <message>
        <source>Select Replacement Image</source>
        <translation>Ersatzbild auswählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;All Files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not read the selected file.</source>
        <translation>Die ausgewählte Datei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>JsonFile</name>
    <message>
        <source>The file is too large (%1 bytes).</source>
        <translation>Die Datei ist zu groß (%1 Byte).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at byte %2. It may be cut short or of another kind.</source>
        <translation>Die Datei ist kein gültiges JSON: %1 bei Byte %2. Sie ist vielleicht abgeschnitten oder von einer anderen Art.</translation>
    </message>
    <message>
        <source>The file holds no JSON object.</source>
        <translation>Die Datei enthält kein JSON-Objekt.</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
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
        <translation>Punkt / Pixel</translation>
    </message>
    <message>
        <source>Linear / Bar / Tube</source>
        <translation>Linear / Leiste / Röhre</translation>
    </message>
    <message>
        <source>Strip &amp; Neon (flexible)</source>
        <translation>Streifen &amp; Neon (flexibel)</translation>
    </message>
    <message>
        <source>Wall Washer &amp; Grazer</source>
        <translation>Wallwasher &amp; Grazer</translation>
    </message>
    <message>
        <source>Floodlight</source>
        <translation>Fluter</translation>
    </message>
    <message>
        <source>Panel / Blinder</source>
        <translation>Panel / Blinder</translation>
    </message>
    <message>
        <source>My Fixtures</source>
        <translation>Meine Fixtures</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Dynamic White</source>
        <translation>Dynamisches Weiß</translation>
    </message>
    <message>
        <source>Mono %1</source>
        <translation>Mono %1</translation>
    </message>
    <message>
        <source> (linear)</source>
        <translation> (linear)</translation>
    </message>
    <message>
        <source> (point)</source>
        <translation> (Punkt)</translation>
    </message>
    <message>
        <source>Direct view (emissive)</source>
        <translation>Direktsicht (emittierend)</translation>
    </message>
    <message>
        <source>Indirect wash / graze</source>
        <translation>Indirekt: Wash / Grazing</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source>%1 lm / pixel</source>
        <translation>%1 lm / Pixel</translation>
    </message>
    <message>
        <source>%1 K (calibrated)</source>
        <translation>%1 K (kalibriert)</translation>
    </message>
    <message>
        <source>up to ×%1 on single colours</source>
        <translation>bis zu ×%1 bei Einzelfarben</translation>
    </message>
    <message>
        <source>%1-bit (%2 steps)</source>
        <translation>%1 Bit (%2 Stufen)</translation>
    </message>
    <message>
        <source>DC (flicker-free)</source>
        <translation>DC (flimmerfrei)</translation>
    </message>
    <message>
        <source>%1 kbps · %2 µs reset</source>
        <translation>%1 kbit/s · %2 µs Reset</translation>
    </message>
    <message>
        <source> (regulated, no drop)</source>
        <translation> (geregelt, kein Spannungsabfall)</translation>
    </message>
    <message>
        <source> (constant voltage)</source>
        <translation> (Konstantspannung)</translation>
    </message>
    <message>
        <source>Fixture archetype</source>
        <translation>Fixture-Grundtyp</translation>
    </message>
    <message>
        <source>Dimensions (mm)</source>
        <translation>Abmessungen (mm)</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>Länge (mm)</translation>
    </message>
    <message>
        <source>Pixel pitch</source>
        <translation>Pixelabstand</translation>
    </message>
    <message>
        <source>LED chips per pixel</source>
        <translation>LED-Chips pro Pixel</translation>
    </message>
    <message>
        <source>Inter-fixture gap (mm)</source>
        <translation>Abstand zwischen Fixtures (mm)</translation>
    </message>
    <message>
        <source>Diffuser / cover</source>
        <translation>Diffusor / Abdeckung</translation>
    </message>
    <message>
        <source>Housing finish</source>
        <translation>Gehäuseoberfläche</translation>
    </message>
    <message>
        <source>Wall setback</source>
        <translation>Wandabstand</translation>
    </message>
    <message>
        <source>Optical mode</source>
        <translation>Optischer Modus</translation>
    </message>
    <message>
        <source>Luminous flux</source>
        <translation>Lichtstrom</translation>
    </message>
    <message>
        <source>Peak intensity CBCP (cd)</source>
        <translation>Spitzenlichtstärke CBCP (cd)</translation>
    </message>
    <message>
        <source>Direct-view luminance</source>
        <translation>Leuchtdichte bei Direktsicht</translation>
    </message>
    <message>
        <source>Beam angle (50%)</source>
        <translation>Abstrahlwinkel (50 %)</translation>
    </message>
    <message>
        <source>Field angle (10%)</source>
        <translation>Feldwinkel (10 %)</translation>
    </message>
    <message>
        <source>Beam tilt towards wall</source>
        <translation>Neigung zur Wand</translation>
    </message>
    <message>
        <source>Diffuser transmittance</source>
        <translation>Transmissionsgrad des Diffusors</translation>
    </message>
    <message>
        <source>Colour engine</source>
        <translation>Farbmischung</translation>
    </message>
    <message>
        <source>Emitters (nm / CCT)</source>
        <translation>Emitter (nm / CCT)</translation>
    </message>
    <message>
        <source>Relative channel flux</source>
        <translation>Relativer Kanal-Lichtstrom</translation>
    </message>
    <message>
        <source>Factory RGB white point</source>
        <translation>RGB-Weißpunkt ab Werk</translation>
    </message>
    <message>
        <source>Colour rendering (CRI Ra)</source>
        <translation>Farbwiedergabe (CRI Ra)</translation>
    </message>
    <message>
        <source>3-ch personality white</source>
        <translation>Weiß im 3-Kanal-Modus</translation>
    </message>
    <message>
        <source>Dim-to-warm range</source>
        <translation>Dim-to-Warm-Bereich</translation>
    </message>
    <message>
        <source>True Color power allocation</source>
        <translation>True-Color-Leistungsverteilung</translation>
    </message>
    <message>
        <source>Chip-to-chip deviation</source>
        <translation>Abweichung zwischen Chips</translation>
    </message>
    <message>
        <source>Virtual CTO range (K)</source>
        <translation>Virtueller CTO-Bereich (K)</translation>
    </message>
    <message>
        <source>Signal protocol</source>
        <translation>Signalprotokoll</translation>
    </message>
    <message>
        <source>Driver IC</source>
        <translation>Treiber-IC</translation>
    </message>
    <message>
        <source>Grayscale depth</source>
        <translation>Graustufentiefe</translation>
    </message>
    <message>
        <source>DMX → light curve</source>
        <translation>DMX → Lichtkurve</translation>
    </message>
    <message>
        <source>PWM refresh</source>
        <translation>PWM-Frequenz</translation>
    </message>
    <message>
        <source>Data rate / reset</source>
        <translation>Datenrate / Reset</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Versorgung</translation>
    </message>
    <message>
        <source>Max single-feed run</source>
        <translation>Max. Länge bei einfacher Einspeisung</translation>
    </message>
    <message>
        <source>Power per pixel</source>
        <translation>Leistung pro Pixel</translation>
    </message>
    <message>
        <source>Power-on / addressing colours</source>
        <translation>Farben beim Einschalten / Adressieren</translation>
    </message>
    <message>
        <source>DMX personalities</source>
        <translation>DMX-Modi</translation>
    </message>
    <message>
        <source>Ingress protection</source>
        <translation>Schutzart</translation>
    </message>
    <message>
        <source>Max ambient (thermal derating)</source>
        <translation>Max. Umgebungstemperatur (Derating)</translation>
    </message>
    <message>
        <source>Lumen maintenance L70</source>
        <translation>Lichtstromerhalt L70</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
</context>
<context>
    <name>LedGraphView</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Uncluster</source>
        <translation>Cluster auflösen</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation>Cluster umbenennen</translation>
    </message>
    <message>
        <source>Cluster Color</source>
        <translation>Cluster-Farbe</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Offset / Resize...</source>
        <translation>Versatz / Größe ändern …</translation>
    </message>
</context>
<context>
    <name>LedItem</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Offset / Resize...</source>
        <translation>Versatz / Größe ändern …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Uncluster</source>
        <translation>Cluster auflösen</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation>Cluster umbenennen</translation>
    </message>
    <message>
        <source>Cluster Color</source>
        <translation>Cluster-Farbe</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
</context>
<context>
    <name>LedLibraryData</name>
    <message>
        <source>Generic</source>
        <translation>Generisch</translation>
    </message>
    <message>
        <source>Pixel strips &amp; dots (by driver IC)</source>
        <translation>Pixelstreifen &amp; -punkte (nach Treiber-IC)</translation>
    </message>
    <message>
        <source>Türkiye &amp; regional</source>
        <translation>Türkei &amp; Region</translation>
    </message>
    <message>
        <source>Global architectural &amp; media</source>
        <translation>Weltweit: Architektur &amp; Medien</translation>
    </message>
    <message>
        <source>User Library</source>
        <translation>Benutzerbibliothek</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Application / optic</source>
        <translation>Anwendung / Optik</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Abstrahlwinkel</translation>
    </message>
    <message>
        <source>Colour engine</source>
        <translation>Farbmischung</translation>
    </message>
    <message>
        <source>Colour temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>Cover / profile</source>
        <translation>Abdeckung / Profil</translation>
    </message>
    <message>
        <source>DMX pixel engine</source>
        <translation>DMX-Pixel-Engine</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Driver IC</source>
        <translation>Treiber-IC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Bauform</translation>
    </message>
    <message>
        <source>LED density</source>
        <translation>LED-Dichte</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Linse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Model / optic</source>
        <translation>Modell / Optik</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Node spacing</source>
        <translation>Knotenabstand</translation>
    </message>
    <message>
        <source>Optic</source>
        <translation>Optik</translation>
    </message>
    <message>
        <source>Pixel layout</source>
        <translation>Pixelanordnung</translation>
    </message>
    <message>
        <source>Pixel pitch</source>
        <translation>Pixelabstand</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Versorgung</translation>
    </message>
    <message>
        <source>Supply / density</source>
        <translation>Versorgung / Dichte</translation>
    </message>
    <message>
        <source>White chip</source>
        <translation>Weiß-Chip</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ideal sRGB (classic look)</source>
        <translation>Ideales sRGB (klassischer Look)</translation>
    </message>
    <message>
        <source>RGB pixel (SMD 5050)</source>
        <translation>RGB-Pixel (SMD 5050)</translation>
    </message>
    <message>
        <source>RGBW pixel</source>
        <translation>RGBW-Pixel</translation>
    </message>
    <message>
        <source>RGB + CW + WW pixel</source>
        <translation>RGB + CW + WW-Pixel</translation>
    </message>
    <message>
        <source>Dynamic white (CW + WW)</source>
        <translation>Dynamisches Weiß (CW + WW)</translation>
    </message>
    <message>
        <source>Monochrome white</source>
        <translation>Einfarbiges Weiß</translation>
    </message>
    <message>
        <source>RGBA pixel (amber)</source>
        <translation>RGBA-Pixel (Bernstein)</translation>
    </message>
    <message>
        <source>Linear RGBW wall washer / grazer</source>
        <translation>Linearer RGBW-Wandfluter / Streiflicht</translation>
    </message>
    <message>
        <source>RGBW floodlight</source>
        <translation>RGBW-Fluter</translation>
    </message>
    <message>
        <source>Point / dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Linear / tube</source>
        <translation>Linear / Röhre</translation>
    </message>
    <message>
        <source>Bare PCB (IP20)</source>
        <translation>Offene Platine (IP20)</translation>
    </message>
    <message>
        <source>Silicone coated (IP65)</source>
        <translation>Silikonbeschichtet (IP65)</translation>
    </message>
    <message>
        <source>Alu profile + clear cover</source>
        <translation>Alu-Profil + klare Abdeckung</translation>
    </message>
    <message>
        <source>Alu profile + opal cover</source>
        <translation>Alu-Profil + opale Abdeckung</translation>
    </message>
    <message>
        <source>Silicone neon flex (opal)</source>
        <translation>Silikon-Neon-Flex (opal)</translation>
    </message>
    <message>
        <source>Clear lens (direct view)</source>
        <translation>Klare Linse (Direktsicht)</translation>
    </message>
    <message>
        <source>Opal dome (diffused)</source>
        <translation>Opale Kuppel (diffus)</translation>
    </message>
    <message>
        <source>Warm white 3000 K</source>
        <translation>Warmweiß 3000 K</translation>
    </message>
    <message>
        <source>Neutral white 4000 K</source>
        <translation>Neutralweiß 4000 K</translation>
    </message>
    <message>
        <source>Cool white 6500 K</source>
        <translation>Kaltweiß 6500 K</translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation> (eigenes)</translation>
    </message>
</context>
<context>
    <name>LedLibraryDialog</name>
    <message>
        <source>LED Fixture Library</source>
        <translation>LED-Fixture-Bibliothek</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Gruppieren nach</translation>
    </message>
    <message>
        <source>Fixture type</source>
        <translation>Fixture-Typ</translation>
    </message>
    <message>
        <source>Brand &amp; supply</source>
        <translation>Marke &amp; Versorgung</translation>
    </message>
    <message>
        <source>Fixture type: groups the library by the shape of the fixture (dot, linear, strip, wall washer...).</source>
        <translation>Fixture-Typ: gruppiert die Bibliothek nach der Bauform des Fixtures (Punkt, linear, Streifen, Wallwasher …).</translation>
    </message>
    <message>
        <source>Brand &amp; supply: the classic category -&gt; brand -&gt; series list.</source>
        <translation>Marke &amp; Versorgung: die klassische Liste Kategorie -&gt; Marke -&gt; Serie.</translation>
    </message>
    <message>
        <source>Search brand, series, IC, optic… (e.g. Sword, WS2814, 10x60)</source>
        <translation>Marke, Serie, IC, Optik suchen … (z. B. Sword, WS2814, 10x60)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>● drives the simulation    ≈ estimated (not in the datasheet)</source>
        <translation>● steuert die Simulation    ≈ geschätzt (nicht im Datenblatt)</translation>
    </message>
    <message>
        <source>Delete custom fixture</source>
        <translation>Eigenes Fixture löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Use this fixture</source>
        <translation>Dieses Fixture verwenden</translation>
    </message>
    <message>
        <source>Estimated: not taken from a datasheet. Adjust it in the simulation panel if you know the real value.</source>
        <translation>Geschätzt: nicht aus einem Datenblatt. Passen Sie den Wert im Simulationsbereich an, wenn Sie den echten Wert kennen.</translation>
    </message>
    <message>
        <source>Delete "%1" from your fixture library?</source>
        <translation>„%1“ aus Ihrer Fixture-Bibliothek löschen?</translation>
    </message>
</context>
<context>
    <name>LedPatternCreation</name>
    <message>
        <source>Each count must lie between 1 and %1.</source>
        <translation>Jede Anzahl muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>A fixture can hold at most %1 elements; %2 × %3 × %4 gives %5.</source>
        <translation>Ein Fixture fasst höchstens %1 Elemente; %2 × %3 × %4 ergibt %5.</translation>
    </message>
    <message>
        <source>The fixture's grid reaches past position %1; use smaller counts or gaps.</source>
        <translation>Das Raster des Fixtures reicht über Position %1 hinaus; verwenden Sie kleinere Anzahlen oder Abstände.</translation>
    </message>
    <message>
        <source>The fixture's addresses run past %1 (the last element would start at %2).</source>
        <translation>Die Adressen des Fixtures reichen über %1 hinaus (das letzte Element würde bei %2 beginnen).</translation>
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
        <translation>Position</translation>
    </message>
    <message>
        <source>Position X:</source>
        <translation>Position X:</translation>
    </message>
    <message>
        <source>Position Y:</source>
        <translation>Position Y:</translation>
    </message>
    <message>
        <source>Position Z:</source>
        <translation>Position Z:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>LED Channel:</source>
        <translation>LED-Kanal:</translation>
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
        <translation>K. 1:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>Kaltweiß</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>Warmweiß</translation>
    </message>
    <message>
        <source>Ch. 2:</source>
        <translation>K. 2:</translation>
    </message>
    <message>
        <source>Ch. 3:</source>
        <translation>K. 3:</translation>
    </message>
    <message>
        <source>Ch. 4:</source>
        <translation>K. 4:</translation>
    </message>
    <message>
        <source>Ch. 5:</source>
        <translation>K. 5:</translation>
    </message>
    <message>
        <source>Ch. 6:</source>
        <translation>K. 6:</translation>
    </message>
    <message>
        <source>Current Group:</source>
        <translation>Aktuelle Gruppe:</translation>
    </message>
    <message>
        <source>Current Fixture:</source>
        <translation>Aktuelles Fixture:</translation>
    </message>
    <message>
        <source>Current Corvane:</source>
        <translation>Aktuelle Corvane:</translation>
    </message>
    <message>
        <source>Current Address:</source>
        <translation>Aktuelle Adresse:</translation>
    </message>
    <message>
        <source>Remove LED</source>
        <translation>LED entfernen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Gr: %1, Fx: %2, Cor: %3</source>
        <translation>Gr: %1, Fx: %2, Cor: %3</translation>
    </message>
    <message>
        <source>Corvane Full</source>
        <translation>Corvane voll</translation>
    </message>
    <message>
        <source>The selected Corvane has reached its maximum capacity. Would you like to create a new Corvane and move the LED there?</source>
        <translation>Die gewählte Corvane hat ihre maximale Kapazität erreicht. Möchten Sie eine neue Corvane anlegen und die LED dorthin verschieben?</translation>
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
        <translation>%1 Patch-LEDs senden einen %2-Kanal, aber das gewählte Fixture hat keinen %2-Emitter. Vor Ort würde die Kanalzahl nicht zu seinem DMX-Modus passen.</translation>
    </message>
    <message>
        <source>The selected fixture has no RGB emitters; the patch's R/G/B channels drive nothing.</source>
        <translation>Das gewählte Fixture hat keine RGB-Emitter; die R/G/B-Kanäle des Patches steuern nichts.</translation>
    </message>
    <message>
        <source>%1 LEDs are patched RGB-only: the fixture's W chips stay dark (3-ch personality without Smart White).</source>
        <translation>%1 LEDs sind nur als RGB gepatcht: die W-Chips des Fixtures bleiben dunkel (3-Kanal-Modus ohne Smart White).</translation>
    </message>
    <message>
        <source>%1 LEDs are patched RGB-only: the fixture derives W internally (%2).</source>
        <translation>%1 LEDs sind nur als RGB gepatcht: das Fixture leitet W intern ab (%2).</translation>
    </message>
    <message>
        <source>Longest run is %1 m per feed, above the %2 m single-feed limit: blue and green fade first and the far end shifts towards red. Inject power.</source>
        <translation>Der längste Strang ist %1 m pro Einspeisung, mehr als die Grenze von %2 m für eine Einspeisung: Blau und Grün werden zuerst schwächer, und das ferne Ende verschiebt sich ins Rote. Speisen Sie zusätzlich ein.</translation>
    </message>
    <message>
        <source>Longest data line has %1 px: the IC chain refreshes at only %2 fps.</source>
        <translation>Die längste Datenleitung hat %1 px: die IC-Kette aktualisiert nur mit %2 fps.</translation>
    </message>
    <message>
        <source>A fixture run has %1 px; the manufacturer allows %2 px per line / power supply.</source>
        <translation>Ein Fixture-Strang hat %1 px; der Hersteller erlaubt %2 px pro Leitung / Netzteil.</translation>
    </message>
    <message>
        <source>Ambient %1 °C is above the fixture's %2 °C rating: thermal derating is active.</source>
        <translation>Umgebungstemperatur %1 °C liegt über der Nenntemperatur des Fixtures von %2 °C: thermische Leistungsreduzierung ist aktiv.</translation>
    </message>
</context>
<context>
    <name>LeftoverSweep</name>
    <message>
        <source>What an interrupted write left could not be removed: %1 (%2)</source>
        <translation>Was ein unterbrochener Schreibvorgang hinterlassen hat, konnte nicht entfernt werden: %1 (%2)</translation>
    </message>
    <message>
        <source>What interrupted writes left could not be removed: %1 (%2), and %3 more</source>
        <translation>Was unterbrochene Schreibvorgänge hinterlassen haben, konnte nicht entfernt werden: %1 (%2) und %3 weitere</translation>
    </message>
    <message>
        <source>it holds entries the program did not write</source>
        <translation>es enthält Einträge, die das Programm nicht geschrieben hat</translation>
    </message>
</context>
<context>
    <name>LegacyPatchConverter</name>
    <message>
        <source>Scene item saved with an invalid index (group %1, fixture %2); skipped.</source>
        <translation>Szenenobjekt mit ungültigem Index gespeichert (Gruppe %1, Fixture %2); übersprungen.</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 has more than one scene item; the first one was used.</source>
        <translation>Gruppe %1 / Fixture %2 hat mehr als ein Szenenobjekt; das erste wurde verwendet.</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 ("%3") holds no Corvane; not converted.</source>
        <translation>Gruppe %1 / Fixture %2 ("%3") enthält kein Corvane; nicht konvertiert.</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 ("%3") has no scene item; a default frame was made in the top left corner of the scene so that its pixels are kept. Place it where it belongs.</source>
        <translation>Gruppe %1 / Fixture %2 ("%3") hat kein Szenenobjekt; damit seine Pixel erhalten bleiben, wurde oben links in der Szene ein Standardrahmen angelegt. Platzieren Sie ihn an der richtigen Stelle.</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 ("%3") has %4 Z layers and was split into %5 parts; check the part boundaries of fixtures with depth.</source>
        <translation>Gruppe %1 / Fixture %2 ("%3") hat %4 Z-Ebenen und wurde in %5 Teile aufgeteilt; prüfen Sie die Teilgrenzen von Fixtures mit Tiefe.</translation>
    </message>
    <message>
        <source>Scene item (group %1 / fixture %2) matches no fixture; skipped.</source>
        <translation>Szenenobjekt (Gruppe %1 / Fixture %2) passt zu keinem Fixture; übersprungen.</translation>
    </message>
    <message>
        <source>Pixel count not kept: source %1 LEDs / %2 kinetics, result %3 LEDs / %4 kinetics.</source>
        <translation>Pixelanzahl nicht erhalten: Quelle %1 LEDs / %2 Kinetik, Ergebnis %3 LEDs / %4 Kinetik.</translation>
    </message>
    <message>
        <source>corePatchData is not an array; the file is damaged or is not a patch file.</source>
        <translation>corePatchData ist kein Array; die Datei ist beschädigt oder keine Patch-Datei.</translation>
    </message>
</context>
<context>
    <name>LiveWindow</name>
    <message>
        <source>Halvora ILOv2 - Live Output</source>
        <translation>Halvora ILOv2 – Live-Ausgabe</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message>
        <source>Halvora Network Log (*.hlog);;Wireshark capture (*.pcapng);;Comma separated values (*.csv);;Plain text (*.txt)</source>
        <translation>Halvora-Netzwerkprotokoll (*.hlog);;Wireshark-Mitschnitt (*.pcapng);;Kommagetrennte Werte (*.csv);;Nur Text (*.txt)</translation>
    </message>
    <message>
        <source>File is too short to be a Halvora network log.</source>
        <translation>Die Datei ist zu kurz für ein Halvora-Netzwerkprotokoll.</translation>
    </message>
    <message>
        <source>This is not a Halvora network log file.</source>
        <translation>Dies ist keine Halvora-Netzwerkprotokolldatei.</translation>
    </message>
    <message>
        <source>This log was written by a different version of Halvora ILO (file format %1, record size %2; this build expects %3 / %4).</source>
        <translation>Dieses Protokoll stammt von einer anderen Version von Halvora ILO (Dateiformat %1, Datensatzgröße %2; diese Version erwartet %3 / %4).</translation>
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
        <translation>Gruppe 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Tab 2</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Zur Liste</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Speichern </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As </source>
        <translation>Speichern unter </translation>
    </message>
    <message>
        <source>Remove 
 from List</source>
        <translation>Aus Liste
entfernen</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Circle Expand</source>
        <translation>Kreis aufziehen</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Diamond Wipe</source>
        <translation>Rauten-Wischen</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Auflösen</translation>
    </message>
    <message>
        <source>Horizontal Strips</source>
        <translation>Horizontale Streifen</translation>
    </message>
    <message>
        <source>Page Curl</source>
        <translation>Seite umblättern</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Verpixeln</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Strudel</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Color Palette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Enhancement</source>
        <translation>Optimierung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Patch Editor</source>
        <translation>Patch-Editor</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation>Neuer Patch</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Video hinzufügen</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Add Animation</source>
        <translation>Animation hinzufügen</translation>
    </message>
    <message>
        <source>Open Patch</source>
        <translation>Patch öffnen</translation>
    </message>
    <message>
        <source>Save Patch</source>
        <translation>Patch speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Art-Net Configuration</source>
        <translation>Art-Net-Konfiguration</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>Geräte-Manager</translation>
    </message>
    <message>
        <source>Network Log</source>
        <translation>Netzwerkprotokoll</translation>
    </message>
    <message>
        <source>Inspect Art-Net traffic and see why packets were not sent</source>
        <translation>Art-Net-Verkehr untersuchen und sehen, warum Pakete nicht gesendet wurden</translation>
    </message>
    <message>
        <source>Enable Auto Start</source>
        <translation>Autostart aktivieren</translation>
    </message>
    <message>
        <source>Disable Auto Start</source>
        <translation>Autostart deaktivieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Projektverwaltung</translation>
    </message>
    <message>
        <source>Open the welcome screen to create, open or switch projects</source>
        <translation>Startbildschirm öffnen, um Projekte anzulegen, zu öffnen oder zu wechseln</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Frame Edit</source>
        <translation>Frame bearbeiten</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>White Conf.</source>
        <translation>Weiß-Konf.</translation>
    </message>
    <message>
        <source>The language files for %1 are missing from this build.</source>
        <translation>Die Sprachdateien für %1 fehlen in diesem Build.</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>Screen recording failed.
%1</source>
        <translation>Bildschirmaufnahme fehlgeschlagen.
%1</translation>
    </message>
    <message>
        <source>Live Screen</source>
        <translation>Live Screen</translation>
    </message>
    <message>
        <source>Stop Live Screen</source>
        <translation>Live Screen beenden</translation>
    </message>
    <message>
        <source>Please select a Group and a Scene first.</source>
        <translation>Bitte zuerst eine Gruppe und eine Szene auswählen.</translation>
    </message>
    <message>
        <source>The recorded file could not be found:
%1</source>
        <translation>Die aufgenommene Datei wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; nothing was changed. Please try again.</source>
        <translation>Die Ausgabe ist belegt und hat nicht rechtzeitig pausiert; es wurde nichts geändert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Select Image Source</source>
        <translation>Bildquelle auswählen</translation>
    </message>
    <message>
        <source>Select Video Source</source>
        <translation>Videoquelle auswählen</translation>
    </message>
    <message>
        <source>Source '%1' added successfully.</source>
        <translation>Quelle „%1“ wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Save Patch As</source>
        <translation>Patch speichern unter</translation>
    </message>
    <message>
        <source>HPatch Files (*.hpatch)</source>
        <translation>HPatch-Dateien (*.hpatch)</translation>
    </message>
    <message>
        <source>New Patch Project</source>
        <translation>Neues Patch-Projekt</translation>
    </message>
    <message>
        <source>Open Animation</source>
        <translation>Animation öffnen</translation>
    </message>
    <message>
        <source>Halvora Ilo Animation (*.hnm *.hanim)</source>
        <translation>Halvora-Ilo-Animation (*.hnm *.hanim)</translation>
    </message>
    <message>
        <source>Save Animation As</source>
        <translation>Animation speichern unter</translation>
    </message>
    <message>
        <source>Halvora Ilo Animation (*.hnm)</source>
        <translation>Halvora-Ilo-Animation (*.hnm)</translation>
    </message>
    <message>
        <source>Add Source</source>
        <translation>Quelle hinzufügen</translation>
    </message>
    <message>
        <source>Open Media Source</source>
        <translation>Medienquelle öffnen</translation>
    </message>
    <message>
        <source>Select Project Location</source>
        <translation>Projektort auswählen</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Enter a name for the new project:</source>
        <translation>Name für das neue Projekt eingeben:</translation>
    </message>
    <message>
        <source>Invalid project name: %1</source>
        <translation>Ungültiger Projektname: %1</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Halvora Project (*.hproj)</source>
        <translation>Halvora-Projekt (*.hproj)</translation>
    </message>
    <message>
        <source>Folder / file base name:</source>
        <translation>Basisname für Ordner / Datei:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current project?</source>
        <translation>Möchten Sie die Änderungen am aktuellen Projekt speichern?</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>The folder %1 already holds a project named %2. Replace it with a new, empty project?</source>
        <translation>Der Ordner %1 enthält bereits ein Projekt namens %2. Durch ein neues, leeres Projekt ersetzen?</translation>
    </message>
    <message>
        <source>Period Planner</source>
        <translation>Periodenplaner</translation>
    </message>
    <message>
        <source>Live Screen is on
Click to stop it (the red square in the frame stops it too).</source>
        <translation>Live Screen ist an
Zum Beenden klicken (das rote Quadrat im Rahmen beendet es ebenfalls).</translation>
    </message>
    <message>
        <source>Live Screen
Opens a green frame on the screen and mirrors its inside live
into the left panel of the selected scene.</source>
        <translation>Live Screen
Öffnet einen grünen Rahmen auf dem Bildschirm und spiegelt seinen Inhalt live
in das linke Feld der ausgewählten Szene.</translation>
    </message>
    <message>
        <source>The patch editor is still loading a patch; nothing was changed. Please try again when it has finished.</source>
        <translation>Der Patch-Editor lädt noch einen Patch; es wurde nichts geändert. Bitte versuchen Sie es erneut, wenn er fertig ist.</translation>
    </message>
    <message>
        <source>No autosaved patch is available.</source>
        <translation>Kein automatisch gespeicherter Patch vorhanden.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>The current patch will be saved and closed.
Are you sure you want to continue?</source>
        <translation>Der aktuelle Patch wird gespeichert und geschlossen.
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>There is no animation data to save.</source>
        <translation>Es gibt keine Animationsdaten zum Speichern.</translation>
    </message>
    <message>
        <source>Project saved: %1</source>
        <translation>Projekt gespeichert: %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Hide
Background</source>
        <translation>Hintergrund
ausblenden</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Alle Gruppen</translation>
    </message>
    <message>
        <source> Art-Net </source>
        <translation> Art-Net </translation>
    </message>
    <message>
        <source>Please select a group and a scene first.</source>
        <translation>Bitte zuerst eine Gruppe und eine Szene wählen.</translation>
    </message>
    <message>
        <source>Select an animation to add to the list.</source>
        <translation>Wählen Sie eine Animation, die zur Liste hinzugefügt werden soll.</translation>
    </message>
    <message>
        <source>Animation Name</source>
        <translation>Animationsname</translation>
    </message>
    <message>
        <source>Enter a name for the animation:</source>
        <translation>Namen für die Animation eingeben:</translation>
    </message>
    <message>
        <source>Please select an animation to remove.</source>
        <translation>Bitte eine Animation zum Entfernen wählen.</translation>
    </message>
    <message>
        <source>Root animations cannot be removed.</source>
        <translation>Grundanimationen können nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The renderer is busy. Please try saving again.</source>
        <translation>Die Ausgabe ist beschäftigt. Bitte erneut speichern.</translation>
    </message>
    <message>
        <source>Please select an animation to save.</source>
        <translation>Bitte eine Animation zum Speichern wählen.</translation>
    </message>
    <message>
        <source>Animation loaded successfully.</source>
        <translation>Animation geladen.</translation>
    </message>
    <message>
        <source>The file belongs to the animation "%1"; it is not overwritten. Please choose another file name.</source>
        <translation>Die Datei gehört zur Animation „%1“ und wird nicht überschrieben. Bitte einen anderen Dateinamen wählen.</translation>
    </message>
    <message>
        <source>Animation saved successfully.</source>
        <translation>Animation gespeichert.</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Speichern bestätigen</translation>
    </message>
    <message>
        <source>This will overwrite the existing file. Are you sure?</source>
        <translation>Die vorhandene Datei wird überschrieben. Fortfahren?</translation>
    </message>
    <message>
        <source>Maximum 100 scenes allowed for performance reasons.</source>
        <translation>Aus Leistungsgründen sind höchstens 100 Szenen erlaubt.</translation>
    </message>
    <message>
        <source>✔ Enable Auto Start</source>
        <translation>✔ Autostart aktivieren</translation>
    </message>
    <message>
        <source>✔ Disable Auto Start</source>
        <translation>✔ Autostart deaktivieren</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>The file belongs to another animation.</source>
        <translation>Die Datei gehört zu einer anderen Animation.</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Animation speichern</translation>
    </message>
    <message>
        <source>The animation could not be saved.</source>
        <translation>Die Animation konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation>Das Projekt konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>The patch editor is not available.</source>
        <translation>Der Patch-Editor ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>A patch is being loaded.</source>
        <translation>Ein Patch wird gerade geladen.</translation>
    </message>
    <message>
        <source>The new project could not be created.</source>
        <translation>Das neue Projekt konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The project could not be opened.</source>
        <translation>Das Projekt konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>High Channel Load</source>
        <translation>Hohe Kanallast</translation>
    </message>
    <message>
        <source>The channel count in the patch you created is very high.&lt;br&gt;To ensure field compatibility, it is recommended to automatically reduce your FPS setting.</source>
        <translation>Die Kanalzahl im erstellten Patch ist sehr hoch.&lt;br&gt;Damit die Anlage im Feld zuverlässig läuft, wird empfohlen, die FPS-Einstellung automatisch zu senken.</translation>
    </message>
    <message>
        <source>Recommended FPS</source>
        <translation>Empfohlene FPS</translation>
    </message>
    <message>
        <source>current:</source>
        <translation>aktuell:</translation>
    </message>
    <message>
        <source>Do you confirm?</source>
        <translation>Bestätigen Sie?</translation>
    </message>
    <message>
        <source>Target controller</source>
        <translation>Zielcontroller</translation>
    </message>
    <message>
        <source>Universes on it</source>
        <translation>Universes darauf</translation>
    </message>
    <message>
        <source>Heaviest universe</source>
        <translation>Am stärksten belegtes Universe</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 Kan.</translation>
    </message>
    <message>
        <source>Channels on it</source>
        <translation>Kanäle darauf</translation>
    </message>
    <message>
        <source>%1 ch total</source>
        <translation>%1 Kan. gesamt</translation>
    </message>
    <message>
        <source>Frame time</source>
        <translation>Bildzeit</translation>
    </message>
    <message>
        <source>Theoretical max</source>
        <translation>Theoretisches Maximum</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Apply %1 FPS</source>
        <translation>%1 FPS übernehmen</translation>
    </message>
    <message>
        <source>Keep %1 FPS</source>
        <translation>%1 FPS behalten</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>The patch "%1" replaces the patch of the project "%2".</source>
        <translation>Der Patch „%1“ ersetzt den Patch des Projekts „%2“.</translation>
    </message>
    <message>
        <source>Create Patch, Save Patch and saving the project write it into %1. The file you open is not changed.</source>
        <translation>„Patch erstellen“, „Patch speichern“ und das Speichern des Projekts schreiben ihn in %1. Die geöffnete Datei wird nicht verändert.</translation>
    </message>
    <message>
        <source>The changes to the project's current patch are saved into the project first.</source>
        <translation>Die Änderungen am aktuellen Patch des Projekts werden zuerst im Projekt gespeichert.</translation>
    </message>
    <message>
        <source>The open patch has not been saved.</source>
        <translation>Der geöffnete Patch wurde noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>The patch "%1" has changes that are not saved.</source>
        <translation>Der Patch „%1“ hat nicht gespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Do you want to save it before the patch "%1" replaces it?</source>
        <translation>Möchten Sie ihn speichern, bevor der Patch „%1“ ihn ersetzt?</translation>
    </message>
    <message>
        <source>The animation "%1" has changes that are not saved in a file.</source>
        <translation>Die Animation „%1“ hat Änderungen, die in keiner Datei gespeichert sind.</translation>
    </message>
    <message>
        <source>The file "%1" replaces them. Do you want to save them first?</source>
        <translation>Die Datei „%1“ ersetzt sie. Möchten Sie sie zuerst speichern?</translation>
    </message>
    <message>
        <source>Screen Recorder (Left Side)</source>
        <translation>Bildschirmrekorder (linke Seite)</translation>
    </message>
    <message>
        <source>Records a snapshot or a video of the screen as a new preset on the left side of the selected scene.</source>
        <translation>Nimmt einen Schnappschuss oder ein Video des Bildschirms als neues Preset auf der linken Seite der ausgewählten Szene auf.</translation>
    </message>
    <message>
        <source>Screen Recorder (Right Side)</source>
        <translation>Bildschirmrekorder (rechte Seite)</translation>
    </message>
    <message>
        <source>Records a snapshot or a video of the screen as a new preset on the right side of the selected scene.</source>
        <translation>Nimmt einen Schnappschuss oder ein Video des Bildschirms als neues Preset auf der rechten Seite der ausgewählten Szene auf.</translation>
    </message>
    <message>
        <source>Halvora ILO goes on in %1, at the next start as well.</source>
        <translation>Halvora ILO bleibt bei der Sprache %1, auch beim nächsten Start.</translation>
    </message>
    <message>
        <source>From its next start, Halvora ILO speaks %1.

Until it is restarted, every window, message and question stays in %2, so that no window mixes two languages.</source>
        <translation>Ab dem nächsten Start verwendet Halvora ILO die Sprache %1.

Bis zum Neustart bleiben alle Fenster, Meldungen und Fragen in der Sprache %2, damit kein Fenster zwei Sprachen mischt.</translation>
    </message>
    <message>
        <source>The folder %1 already holds a project named %2. Replace it with this project?</source>
        <translation>Der Ordner %1 enthält bereits ein Projekt namens %2. Durch dieses Projekt ersetzen?</translation>
    </message>
    <message>
        <source>Load Last AutoSaved Patch</source>
        <translation>Zuletzt automatisch gespeicherten Patch laden</translation>
    </message>
    <message>
        <source>automatic scene shifting was switched off</source>
        <translation>der automatische Szenenwechsel wurde ausgeschaltet</translation>
    </message>
    <message>
        <source>Export Running</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>A playlist export is still running.</source>
        <translation>Ein Export der Playlist läuft noch.</translation>
    </message>
    <message>
        <source>Closing Halvora ILO cancels the export, as its Cancel button does. Do you want to cancel it and close?</source>
        <translation>Beim Schließen von Halvora ILO wird der Export abgebrochen, wie mit seiner Schaltfläche „Abbrechen“. Möchten Sie ihn abbrechen und schließen?</translation>
    </message>
    <message>
        <source>Create Patch rebuilt the groups and their scenes</source>
        <translation>„Patch erstellen“ hat die Gruppen und ihre Szenen neu aufgebaut</translation>
    </message>
    <message>
        <source>another project took the place of the open one (New or Open Project)</source>
        <translation>ein anderes Projekt hat das geöffnete ersetzt (Neu oder Projekt öffnen)</translation>
    </message>
    <message>
        <source>The animation was loaded, but its picture cannot be shown: %1</source>
        <translation>Die Animation wurde geladen, aber ihr Bild kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Saving was cancelled; the project is as it was.</source>
        <translation>Das Speichern wurde abgebrochen; das Projekt ist unverändert.</translation>
    </message>
    <message>
        <source>The show could not be kept for the next automatic start: %1</source>
        <translation>Die Show konnte für den nächsten automatischen Start nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>Listening on every address, port %1.</source>
        <translation>Empfang auf jeder Adresse, Port %1.</translation>
    </message>
    <message>
        <source>Listening on %1 only, port %2.</source>
        <translation>Empfang nur auf %1, Port %2.</translation>
    </message>
    <message>
        <source>Remote control is off: no port is open.</source>
        <translation>Die Fernsteuerung ist aus: Kein Port ist geöffnet.</translation>
    </message>
    <message>
        <source>Not listening: port %1 could not be opened (%2).</source>
        <translation>Kein Empfang: Port %1 konnte nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>Not listening: the adapter %1 is not present.</source>
        <translation>Kein Empfang: Der Adapter %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>A schedule plays: the live scenes are not on the output.</source>
        <translation>Ein Zeitplan läuft: Die Live-Szenen sind nicht auf dem Ausgang.</translation>
    </message>
    <message>
        <source>A schedule plays "%1": the live scenes are not on the output.</source>
        <translation>Ein Zeitplan spielt „%1“: Die Live-Szenen sind nicht auf dem Ausgang.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>The copy for the next automatic start could not be written: %1</source>
        <translation>Die Kopie für den nächsten automatischen Start konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The next automatic start opens the earlier copy, without what changed since.</source>
        <translation>Der nächste automatische Start öffnet die frühere Kopie, ohne das, was sich seitdem geändert hat.</translation>
    </message>
    <message>
        <source>There is no earlier copy: the next automatic start opens no project.</source>
        <translation>Es gibt keine frühere Kopie: Der nächste automatische Start öffnet kein Projekt.</translation>
    </message>
    <message>
        <source>Files Not Written</source>
        <translation>Dateien nicht geschrieben</translation>
    </message>
    <message>
        <source>Halvora ILO could not write these files of its own as it closed:</source>
        <translation>Halvora ILO konnte beim Beenden diese eigenen Dateien nicht schreiben:</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Bilddateien (%1)</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>Videodateien (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>All Media Files (%1);;Image Files (%2);;Video Files (%3);;All Files (*)</source>
        <translation>Alle Mediendateien (%1);;Bilddateien (%2);;Videodateien (%3);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Another save is still running.</source>
        <translation>Ein anderer Speichervorgang läuft noch.</translation>
    </message>
    <message>
        <source>Messages dropped because they came faster than they can be applied (the newest value of each setting is applied once a frame): %1.</source>
        <translation>Verworfene Nachrichten, weil sie schneller kamen, als sie angewendet werden können (der neueste Wert jeder Einstellung wird einmal pro Bild angewendet): %1.</translation>
    </message>
    <message>
        <source>Messages refused from computers off the adapter's network: %1.</source>
        <translation>Abgewiesene Nachrichten von Computern außerhalb des Netzes des Adapters: %1.</translation>
    </message>
    <message>
        <source>Messages the system dropped before they were read (they came faster than they can be read): %1.</source>
        <translation>Nachrichten, die das System verworfen hat, bevor sie gelesen wurden (sie kamen schneller, als sie gelesen werden können): %1.</translation>
    </message>
</context>
<context>
    <name>MediaFile</name>
    <message>
        <source>%1 cannot be played as a video: %2.</source>
        <translation>%1 kann nicht als Video abgespielt werden: %2.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>sie enthält kein Bild</translation>
    </message>
    <message>
        <source>its pictures do not decode</source>
        <translation>ihre Bilder lassen sich nicht dekodieren</translation>
    </message>
    <message>
        <source>its pictures do not decode (%1)</source>
        <translation>ihre Bilder lassen sich nicht dekodieren (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: it cannot be read.</source>
        <translation>%1 kann nicht als Ton abgespielt werden: die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: it cannot be read (%2).</source>
        <translation>%1 kann nicht als Ton abgespielt werden: die Datei kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: it holds no sound.</source>
        <translation>%1 kann nicht als Ton abgespielt werden: sie enthält keinen Ton.</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: its sound does not decode.</source>
        <translation>%1 kann nicht als Ton abgespielt werden: ihr Ton lässt sich nicht dekodieren.</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>sie ist nicht vorhanden</translation>
    </message>
    <message>
        <source>The video %1 was not found.</source>
        <translation>Das Video %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The sound %1 was not found.</source>
        <translation>Der Ton %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the program plays pictures, videos and sounds, and its name does not say which it is.</source>
        <translation>%1 kann nicht hinzugefügt werden: Das Programm spielt Bilder, Videos und Töne ab, und der Dateiname sagt nicht, was davon die Datei ist.</translation>
    </message>
    <message>
        <source>Unsupported file format: .%1</source>
        <translation>Nicht unterstütztes Dateiformat: .%1</translation>
    </message>
</context>
<context>
    <name>MissingVideoNotice</name>
    <message>
        <source>Video file not found: %1</source>
        <translation>Videodatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>These videos play as black until their files are back in place:</source>
        <translation>Diese Videos bleiben schwarz, bis ihre Dateien wieder an ihrem Platz sind:</translation>
    </message>
    <message>
        <source>Video does not play: %1</source>
        <translation>Video lässt sich nicht abspielen: %1</translation>
    </message>
    <message>
        <source>These videos play as black, as their files cannot be played:</source>
        <translation>Diese Videos bleiben schwarz, da ihre Dateien nicht abgespielt werden können:</translation>
    </message>
</context>
<context>
    <name>NetworkWatchNotice</name>
    <message>
        <source>The Art-Net adapter %1 is not present: the output waits for it.</source>
        <translation>Der Art-Net-Adapter %1 ist nicht vorhanden: Die Ausgabe wartet auf ihn.</translation>
    </message>
    <message>
        <source>The node %1 now answers at %2; the show still sends to %3.</source>
        <translation>Der Knoten %1 antwortet jetzt unter %2; die Show sendet weiter an %3.</translation>
    </message>
    <message>
        <source>Another controller sends to universe %1 from %2.</source>
        <translation>Ein anderer Controller sendet von %2 an Universum %1.</translation>
    </message>
    <message>
        <source>Another controller sends to universe %1: the node at %2 merges its data with the show's.</source>
        <translation>Ein anderer Controller sendet an Universum %1: Der Knoten unter %2 mischt seine Daten mit denen der Show.</translation>
    </message>
    <message>
        <source>(%1 more in the tool tip)</source>
        <translation>(%1 weitere im Tooltip)</translation>
    </message>
</context>
<context>
    <name>NightConversionDialog</name>
    <message>
        <source>Night Cycle Conversion</source>
        <translation>Nachtzyklus-Umwandlung</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Fast  -  matches the simulation background (recommended)</source>
        <translation>Schnell  -  passt zum Simulationshintergrund (empfohlen)</translation>
    </message>
    <message>
        <source>Native  -  full source resolution, archival quality (slower)</source>
        <translation>Nativ  -  volle Quellauflösung, Archivqualität (langsamer)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet …</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelling, please wait...</source>
        <translation>Wird abgebrochen, bitte warten …</translation>
    </message>
    <message>
        <source>Generate a 12-hour night cycle for:
%1</source>
        <translation>12-Stunden-Nachtzyklus erzeugen für:
%1</translation>
    </message>
    <message>
        <source>First-time setup: about %1 of AI models will be downloaded.
This happens only once and requires an internet connection.</source>
        <translation>Ersteinrichtung: Es werden etwa %1 an KI-Modellen heruntergeladen.
Dies geschieht nur einmal und erfordert eine Internetverbindung.</translation>
    </message>
    <message>
        <source>Download &amp;&amp; Start</source>
        <translation>Herunterladen &amp;&amp; starten</translation>
    </message>
    <message>
        <source>Estimated time: %1</source>
        <translation>Geschätzte Dauer: %1</translation>
    </message>
    <message>
        <source>about %1 s</source>
        <translation>etwa %1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>about %1 min</source>
        <translation>etwa %1 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>about %1 h</source>
        <translation>etwa %1 h</translation>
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
        <translation>Bildanpassung</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Bildpfad:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Image Adjustments</source>
        <translation>Bildanpassungen</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation>Bitte ein Bild auswählen.</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Use This Image</source>
        <translation>Dieses Bild verwenden</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Bilddateien (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Das Bild konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>There is no processed image to save.</source>
        <translation>Es gibt kein bearbeitetes Bild zum Speichern.</translation>
    </message>
    <message>
        <source>The processed image could not be saved:</source>
        <translation>Das bearbeitete Bild konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>There is no processed image to export.</source>
        <translation>Es gibt kein bearbeitetes Bild zum Exportieren.</translation>
    </message>
    <message>
        <source>Save Image at Original Scale</source>
        <translation>Bild in Originalgröße speichern</translation>
    </message>
    <message>
        <source>Image File (*.%1)</source>
        <translation>Bilddatei (*.%1)</translation>
    </message>
    <message>
        <source>An error occurred while saving the file. Check the write permissions.</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten. Prüfen Sie die Schreibrechte.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The image was exported:</source>
        <translation>Das Bild wurde exportiert:</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>Das Bild konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>NightCycleController</name>
    <message>
        <source>Night Cycle (AI)</source>
        <translation>Nachtzyklus (KI)</translation>
    </message>
    <message>
        <source>Internal error: no core.</source>
        <translation>Interner Fehler: kein Core.</translation>
    </message>
    <message>
        <source>Please save or open a project first.
Converted frames are stored in the project's Patch folder.</source>
        <translation>Bitte zuerst ein Projekt speichern oder öffnen.
Umgewandelte Frames werden im Patch-Ordner des Projekts gespeichert.</translation>
    </message>
    <message>
        <source>No background image in the simulation.</source>
        <translation>Kein Hintergrundbild in der Simulation.</translation>
    </message>
    <message>
        <source>The night cycle currently supports a single background image.
This patch contains %1 images.</source>
        <translation>Der Nachtzyklus unterstützt derzeit ein einziges Hintergrundbild.
Dieser Patch enthält %1 Bilder.</translation>
    </message>
    <message>
        <source>No patch image has been confirmed yet.
Use "Add Image" in the Patch window first.</source>
        <translation>Es wurde noch kein Patch-Bild bestätigt.
Verwenden Sie zuerst „Bild hinzufügen“ im Patch-Fenster.</translation>
    </message>
    <message>
        <source>The patch image no longer exists:
%1</source>
        <translation>Das Patch-Bild existiert nicht mehr:
%1</translation>
    </message>
    <message>
        <source>Night Cycle</source>
        <translation>Nachtzyklus</translation>
    </message>
    <message>
        <source>Night Cycle - Update available</source>
        <translation>Nachtzyklus – Update verfügbar</translation>
    </message>
    <message>
        <source>A newer version of the AI service is available (%1).

Update now? Choosing "No" keeps using the installed version.</source>
        <translation>Eine neuere Version des KI-Dienstes ist verfügbar (%1).

Jetzt aktualisieren? Mit „Nein“ wird die installierte Version weiter verwendet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;AI night conversion needs to be installed.&lt;/b&gt;&lt;br&gt;&lt;br&gt;The AI service is not bundled with the installer because of its size. It will be downloaded once and reused afterwards.&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Download size:&amp;nbsp;&amp;nbsp;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Disk space after install:&amp;nbsp;&amp;nbsp;&lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Install folder:&amp;nbsp;&amp;nbsp;%3&lt;br&gt;&lt;br&gt;The AI models themselves (about 1.4-5.7 GB) are downloaded separately on first conversion.&lt;br&gt;&lt;br&gt;Do you want to download it now?</source>
        <translation>&lt;b&gt;Die KI-Nachtumwandlung muss installiert werden.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Der KI-Dienst ist wegen seiner Größe nicht im Installationsprogramm enthalten. Er wird einmal heruntergeladen und danach wiederverwendet.&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Downloadgröße:&amp;nbsp;&amp;nbsp;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Speicherbedarf nach der Installation:&amp;nbsp;&amp;nbsp;&lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Installationsordner:&amp;nbsp;&amp;nbsp;%3&lt;br&gt;&lt;br&gt;Die KI-Modelle selbst (etwa 1,4–5,7 GB) werden bei der ersten Umwandlung separat heruntergeladen.&lt;br&gt;&lt;br&gt;Möchten Sie ihn jetzt herunterladen?</translation>
    </message>
    <message>
        <source>Night Cycle - Install AI Service</source>
        <translation>Nachtzyklus – KI-Dienst installieren</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Download wird vorbereitet …</translation>
    </message>
    <message>
        <source>AI service installed.</source>
        <translation>KI-Dienst installiert.</translation>
    </message>
    <message>
        <source>Night Cycle - Install failed</source>
        <translation>Nachtzyklus – Installation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Night Cycle - Update failed</source>
        <translation>Nachtzyklus – Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>The installed AI service could not be removed, so the update was not applied and the previous version is still in use:
%1

A file in that folder is still in use. Close the application, delete the folder manually, and start the conversion again.</source>
        <translation>Der installierte KI-Dienst konnte nicht entfernt werden; das Update wurde daher nicht angewendet, und die bisherige Version bleibt in Gebrauch:
%1

Eine Datei in diesem Ordner wird noch verwendet. Schließen Sie das Programm, löschen Sie den Ordner von Hand und starten Sie die Umwandlung erneut.</translation>
    </message>
    <message>
        <source>Night Cycle - Reinstall AI Service</source>
        <translation>Nachtzyklus – KI-Dienst neu installieren</translation>
    </message>
    <message>
        <source>Delete and reinstall</source>
        <translation>Löschen und neu installieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The folder could not be removed:
%1

It may still be in use. Close the application, delete the folder manually, and try again.</source>
        <translation>Der Ordner konnte nicht entfernt werden:
%1

Er wird möglicherweise noch verwendet. Schließen Sie das Programm, löschen Sie den Ordner von Hand und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Starting AI service...</source>
        <translation>KI-Dienst wird gestartet …</translation>
    </message>
    <message>
        <source>Could not reach the conversion service:
%1</source>
        <translation>Der Umwandlungsdienst ist nicht erreichbar:
%1</translation>
    </message>
    <message>
        <source>Preparing conversion service...</source>
        <translation>Umwandlungsdienst wird vorbereitet …</translation>
    </message>
    <message>
        <source>Could not start: %1</source>
        <translation>Start nicht möglich: %1</translation>
    </message>
    <message>
        <source>Downloading %1  -  %2%  (%3 / %4 MB)</source>
        <translation>%1 wird heruntergeladen  -  %2 %  (%3 / %4 MB)</translation>
    </message>
    <message>
        <source>Downloading %1  -  %2%</source>
        <translation>%1 wird heruntergeladen  -  %2 %</translation>
    </message>
    <message>
        <source>Time slot %1 done  (%2 / %3)  -  %4% overall</source>
        <translation>Zeitabschnitt %1 fertig  (%2 / %3)  -  %4 % insgesamt</translation>
    </message>
    <message>
        <source>Processing time slot %1  (%2 / %3)  -  %4% overall</source>
        <translation>Zeitabschnitt %1 wird verarbeitet  (%2 / %3)  -  %4 % insgesamt</translation>
    </message>
    <message>
        <source>Conversion failed: %1</source>
        <translation>Umwandlung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Saving frames to the project...</source>
        <translation>Frames werden im Projekt gespeichert …</translation>
    </message>
    <message>
        <source>Frames were saved but could not be loaded from:
%1</source>
        <translation>Die Frames wurden gespeichert, konnten aber nicht geladen werden aus:
%1</translation>
    </message>
    <message>
        <source>Could not save frames: %1</source>
        <translation>Frames konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>Läuft seit %1</translation>
    </message>
    <message>
        <source>  -  no update from the AI service for %1. It may still be working; press Cancel to stop it.</source>
        <translation>  -  seit %1 keine Rückmeldung vom KI-Dienst. Er arbeitet möglicherweise noch; mit „Abbrechen“ beenden Sie ihn.</translation>
    </message>
    <message>
        <source>  -  no update from the AI service for %1</source>
        <translation>  -  seit %1 keine Rückmeldung vom KI-Dienst</translation>
    </message>
    <message>
        <source>Night cycle is ready. 12 frames loaded.</source>
        <translation>Der Nachtzyklus ist fertig. 12 Frames geladen.</translation>
    </message>
    <message>
        <source>The frames were saved; the night cycle is switched off.</source>
        <translation>Die Frames wurden gespeichert; der Nachtzyklus ist ausgeschaltet.</translation>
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

Was Sie selbst dort abgelegt haben, bleibt: %1 Dateien  -  %2 MB.</translation>
    </message>
    <message>
        <source>The existing AI service files must be removed before the new version can be installed.

The AI service's files to be deleted from:
%1

%2 files  -  %3 MB%4

This cannot be undone. The new package (%5) will then be downloaded.</source>
        <translation>Die vorhandenen Dateien des KI-Dienstes müssen entfernt werden, bevor die neue Version installiert werden kann.

Zu löschende Dateien des KI-Dienstes in:
%1

%2 Dateien  -  %3 MB%4

Dies kann nicht rückgängig gemacht werden. Anschließend wird das neue Paket (%5) heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>OffsetResizeDialog</name>
    <message>
        <source>Offset / Resize</source>
        <translation>Versatz / Größe ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OlderCopyNotice</name>
    <message>
        <source>Auto start opened an older copy of the show: %1 was saved later, on %2.</source>
        <translation>Der Autostart hat eine ältere Kopie der Show geöffnet: %1 wurde später gespeichert, am %2.</translation>
    </message>
    <message>
        <source>The show was copied for the next automatic start before its project was last saved:
%1
Open that project to play it as saved; while auto start is on, it is kept for the next start.</source>
        <translation>Die Show wurde für den nächsten automatischen Start kopiert, bevor ihr Projekt zuletzt gespeichert wurde:
%1
Öffnen Sie dieses Projekt, um es so zu spielen, wie es gespeichert ist; solange der Autostart eingeschaltet ist, wird es für den nächsten Start aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>OpenWindow</name>
    <message>
        <source>version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Welcome to Halvora ILO</source>
        <translation>Willkommen bei Halvora ILO</translation>
    </message>
    <message>
        <source>HALVORA ILO</source>
        <translation>HALVORA ILO</translation>
    </message>
    <message>
        <source>   New</source>
        <translation>   Neu</translation>
    </message>
    <message>
        <source>  Open</source>
        <translation>  Öffnen</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Project Folder:  </source>
        <translation>Projektordner:  </translation>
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
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>Letzte Projekte</translation>
    </message>
    <message>
        <source>Preparing for update...</source>
        <translation>Update wird vorbereitet …</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>✔ Disable Auto Start</source>
        <translation>✔ Autostart deaktivieren</translation>
    </message>
    <message>
        <source>Enable Auto Start</source>
        <translation>Autostart aktivieren</translation>
    </message>
    <message>
        <source>Project Not Found</source>
        <translation>Projekt nicht gefunden</translation>
    </message>
    <message>
        <source>The selected project file could not be found or has been moved.</source>
        <translation>Die ausgewählte Projektdatei wurde nicht gefunden oder verschoben.</translation>
    </message>
    <message>
        <source>Should this entry be removed from the recent projects list?</source>
        <translation>Soll dieser Eintrag aus der Liste der zuletzt verwendeten Projekte entfernt werden?</translation>
    </message>
    <message>
        <source>Open Halvora Project File</source>
        <translation>Halvora-Projektdatei öffnen</translation>
    </message>
    <message>
        <source>Halvora Files (*.hproj)</source>
        <translation>Halvora-Dateien (*.hproj)</translation>
    </message>
    <message>
        <source>Project Directory</source>
        <translation>Projektordner</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not create project directory: </source>
        <translation>Der Projektordner konnte nicht angelegt werden: </translation>
    </message>
    <message>
        <source>✔ Enable Auto Start</source>
        <translation>✔ Autostart aktivieren</translation>
    </message>
    <message>
        <source>Disable Auto Start</source>
        <translation>Autostart deaktivieren</translation>
    </message>
    <message>
        <source>Invalid Project Name!</source>
        <translation>Ungültiger Projektname!</translation>
    </message>
    <message>
        <source>Empty Directory!</source>
        <translation>Leerer Ordner!</translation>
    </message>
    <message>
        <source>Directory is not found!</source>
        <translation>Ordner nicht gefunden!</translation>
    </message>
    <message>
        <source>Halvora ILO Update</source>
        <translation>Halvora ILO Update</translation>
    </message>
    <message>
        <source>Details are written to:</source>
        <translation>Details werden geschrieben nach:</translation>
    </message>
    <message>
        <source>There is a new available version! Do you want to update?</source>
        <translation>Eine neue Version ist verfügbar! Möchten Sie aktualisieren?</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Installed version: %1</source>
        <translation>Installierte Version: %1</translation>
    </message>
    <message>
        <source>Published version: %1</source>
        <translation>Veröffentlichte Version: %1</translation>
    </message>
    <message>
        <source>Halvora ILO is up to date.</source>
        <translation>Halvora ILO ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>This build is newer than the published version.</source>
        <translation>Dieser Build ist neuer als die veröffentlichte Version.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Der Update-Server war nicht erreichbar.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>A new version of Halvora ILO is available.</source>
        <translation>Eine neue Version von Halvora ILO ist verfügbar.</translation>
    </message>
    <message>
        <source>Available version: %1</source>
        <translation>Verfügbare Version: %1</translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>Möchten Sie aktualisieren?</translation>
    </message>
    <message>
        <source>Your show keeps running. Nothing changes until you choose to update.</source>
        <translation>Ihre Show läuft weiter. Nichts ändert sich, bis Sie das Update wählen.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Update...</source>
        <translation>Aktualisieren …</translation>
    </message>
    <message>
        <source>Halvora ILO will close to install the update.</source>
        <translation>Halvora ILO wird zum Installieren des Updates beendet.</translation>
    </message>
    <message>
        <source>Auto Start project</source>
        <translation>Autostart-Projekt</translation>
    </message>
    <message>
        <source>Untitled project</source>
        <translation>Unbenanntes Projekt</translation>
    </message>
    <message>
        <source>The open project %1 will be saved first. Then Halvora ILO closes and the updater starts.</source>
        <translation>Das geöffnete Projekt %1 wird zuerst gespeichert. Danach wird Halvora ILO beendet und das Update-Programm startet.</translation>
    </message>
    <message>
        <source>Output (Art-Net, playback, schedules) stops until Halvora ILO starts again.</source>
        <translation>Die Ausgabe (Art-Net, Wiedergabe, Zeitpläne) stoppt, bis Halvora ILO wieder gestartet wird.</translation>
    </message>
    <message>
        <source>Do you want to save the project and update now?</source>
        <translation>Möchten Sie das Projekt speichern und jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Save and Update</source>
        <translation>Speichern und aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Halvora ILO closes and the updater starts.</source>
        <translation>Halvora ILO wird beendet und das Update-Programm startet.</translation>
    </message>
    <message>
        <source>Do you want to update now?</source>
        <translation>Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Close and Update</source>
        <translation>Beenden und aktualisieren</translation>
    </message>
    <message>
        <source>The project could not be saved, so the update was cancelled. Nothing was closed.</source>
        <translation>Das Projekt konnte nicht gespeichert werden, daher wurde das Update abgebrochen. Es wurde nichts geschlossen.</translation>
    </message>
    <message>
        <source>Internet connection could not be established! Please check your connection and try again.</source>
        <translation>Es konnte keine Internetverbindung hergestellt werden! Bitte prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Administrator confirmation required</source>
        <translation>Administratorbestätigung erforderlich</translation>
    </message>
    <message>
        <source>Halvora ILO is installed in a protected folder.</source>
        <translation>Halvora ILO ist in einem geschützten Ordner installiert.</translation>
    </message>
    <message>
        <source>Installing this update will ask Windows for a one-time administrator confirmation. Halvora ILO itself does not need to run as administrator otherwise.

Continue?</source>
        <translation>Für die Installation dieses Updates fragt das System einmalig nach einer Administratorbestätigung. Halvora ILO selbst muss sonst nicht als Administrator laufen.

Fortfahren?</translation>
    </message>
    <message>
        <source>The update could not be started. Check the internet connection and try again.</source>
        <translation>Das Update konnte nicht gestartet werden. Prüfen Sie die Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>An error occurred while loading the project file.</source>
        <translation>Beim Laden der Projektdatei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Ordner anlegen</translation>
    </message>
    <message>
        <source>The folder %1 does not exist yet. Do you want to create it?</source>
        <translation>Der Ordner %1 existiert noch nicht. Möchten Sie ihn anlegen?</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Der Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>Es ist kein Update-Server eingestellt, daher kann nicht nach Updates gesucht werden.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>This is a folder, not a project file.</source>
        <translation>Dies ist ein Ordner, keine Projektdatei.</translation>
    </message>
    <message>
        <source>Only project files (.hproj) are opened at start. Open patch, playlist and animation files in their editors.</source>
        <translation>Beim Start werden nur Projektdateien (.hproj) geöffnet. Patch-, Playlist- und Animationsdateien öffnen Sie in ihren Editoren.</translation>
    </message>
    <message>
        <source>Only one project is opened at a time: the first one named.</source>
        <translation>Es wird immer nur ein Projekt geöffnet: das zuerst genannte.</translation>
    </message>
    <message>
        <source>Files Not Opened</source>
        <translation>Nicht geöffnete Dateien</translation>
    </message>
    <message>
        <source>These files named on the command line were not opened.</source>
        <translation>Diese in der Befehlszeile genannten Dateien wurden nicht geöffnet.</translation>
    </message>
    <message>
        <source>The project could not be saved, so Halvora ILO stays open. Save the project in another place, then close Halvora ILO to let the update finish.</source>
        <translation>Das Projekt konnte nicht gespeichert werden, daher bleibt Halvora ILO geöffnet. Speichern Sie das Projekt an einem anderen Ort und schließen Sie dann Halvora ILO, damit das Update abgeschlossen werden kann.</translation>
    </message>
    <message>
        <source>Auto-Start Error</source>
        <translation>Autostart-Fehler</translation>
    </message>
    <message>
        <source>The auto-start project is corrupt or unreadable. The program will start normally.</source>
        <translation>Das Autostart-Projekt ist beschädigt oder nicht lesbar. Das Programm startet normal.</translation>
    </message>
    <message>
        <source>The auto start setting could not be saved.</source>
        <translation>Die Autostart-Einstellung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Auto start found no show to open. Open or create a project: while auto start is on, it is kept for the next start.</source>
        <translation>Der Autostart hat keine Show zum Öffnen gefunden. Öffnen oder erstellen Sie ein Projekt: Solange der Autostart eingeschaltet ist, wird es für den nächsten Start aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Patch AutoSave</source>
        <translation>Patch-AutoSave</translation>
    </message>
    <message>
        <source>Automatically save a recovery checkpoint</source>
        <translation>Automatisch einen Wiederherstellungspunkt speichern</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Load Last AutoSaved Patch</source>
        <translation>Zuletzt automatisch gespeicherten Patch laden</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>The checkpoint is only offered automatically after an unexpected shutdown. When you close the patch editor yourself, nothing is restored unless you load it from here.</source>
        <translation>Der Wiederherstellungspunkt wird nur nach einem unerwarteten Beenden automatisch angeboten. Wenn Sie den Patch-Editor selbst schließen, wird nichts wiederhergestellt, außer Sie laden ihn hier.</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Corvane Channel Limit</source>
        <translation>Corvane-Kanalgrenze</translation>
    </message>
    <message>
        <source> channels</source>
        <translation> Kanäle</translation>
    </message>
    <message>
        <source>Warn above</source>
        <translation>Warnen ab</translation>
    </message>
    <message>
        <source>When a fixture would push a corvane past this many channels, Halvora ILO asks what to do before creating it. You can add it anyway, move the overflow into a new corvane automatically, or cancel and choose a target yourself.

This is a warning threshold, not a hard limit.</source>
        <translation>Wenn ein Fixture eine Corvane über diese Kanalzahl hinaus füllen würde, fragt Halvora ILO vor dem Anlegen nach. Sie können es trotzdem hinzufügen, den Überlauf automatisch in eine neue Corvane verschieben oder abbrechen und selbst ein Ziel wählen.

Dies ist eine Warnschwelle, keine feste Grenze.</translation>
    </message>
    <message>
        <source>No autosaved patch is available.</source>
        <translation>Kein automatisch gespeicherter Patch vorhanden.</translation>
    </message>
    <message>
        <source>Last autosave: %1
%2</source>
        <translation>Letzte automatische Speicherung: %1
%2</translation>
    </message>
    <message>
        <source>Plain Art-Net (output device "Art-Net") carries at most 512 channels per corvane, because a standard node takes one universe: its patches ask above 512 channels even when this value is higher, and a corvane kept above 512 sends only its first 512 channels. This value sets a lower limit for plain Art-Net, and the limit for the other output devices.</source>
        <translation>Reines Art-Net (Ausgabegerät „Art-Net“) überträgt höchstens 512 Kanäle pro Corvane, weil ein Standard-Node ein Universe aufnimmt: Seine Patches fragen ab 512 Kanälen nach, auch wenn dieser Wert höher ist, und eine Corvane mit mehr als 512 Kanälen sendet nur ihre ersten 512. Dieser Wert legt für reines Art-Net eine niedrigere Grenze fest und für die anderen Ausgabegeräte die Grenze.</translation>
    </message>
    <message>
        <source>While auto start is on, the show that the next start opens is saved at this interval too.</source>
        <translation>Solange der Autostart eingeschaltet ist, wird auch die Show, die der nächste Start öffnet, in diesem Abstand gesichert.</translation>
    </message>
    <message>
        <source>Remote Control (OSC)</source>
        <translation>Fernsteuerung (OSC)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Every address</source>
        <translation>Jede Adresse</translation>
    </message>
    <message>
        <source>Only %1 (%2)</source>
        <translation>Nur %1 (%2)</translation>
    </message>
    <message>
        <source>Only %1 (%2), not present now</source>
        <translation>Nur %1 (%2), derzeit nicht vorhanden</translation>
    </message>
    <message>
        <source>Listen on UDP port %1:</source>
        <translation>Empfang auf UDP-Port %1:</translation>
    </message>
    <message>
        <source>Every computer that reaches a listening address can change the show by OSC. Choose one adapter to take messages only from its network (the loopback adapter: only from this computer), or turn remote control off. Every value it sends is kept within what the settings windows offer.</source>
        <translation>Jeder Computer, der eine empfangende Adresse erreicht, kann die Show per OSC ändern. Wählen Sie einen Adapter, um Nachrichten nur aus dessen Netz anzunehmen (der Loopback-Adapter: nur von diesem Computer), oder schalten Sie die Fernsteuerung aus. Jeder gesendete Wert wird auf das begrenzt, was die Einstellungsfenster anbieten.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>The list of recent projects</source>
        <translation>Die Liste der zuletzt verwendeten Projekte</translation>
    </message>
    <message>
        <source>The settings</source>
        <translation>Die Einstellungen</translation>
    </message>
    <message>
        <source>The patch editor's recovery copy</source>
        <translation>Die Wiederherstellungskopie des Patch-Editors</translation>
    </message>
    <message>
        <source>The AutoSave copy of the project</source>
        <translation>Die AutoSave-Kopie des Projekts</translation>
    </message>
    <message>
        <source>%1 could not be written: %2 (%3). It stays as it was.</source>
        <translation>%1 konnte nicht geschrieben werden: %2 (%3). Sie bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
</context>
<context>
    <name>PacketFilter</name>
    <message>
        <source>source or destination</source>
        <translation>Quelle oder Ziel</translation>
    </message>
    <message>
        <source>Connectives:</source>
        <translation>Verknüpfungen:</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>Operatoren:</translation>
    </message>
    <message>
        <source>A word typed without a field name is searched for in the Info column.</source>
        <translation>Ein Wort ohne Feldnamen wird in der Spalte Info gesucht.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>Unexpected token: %1</source>
        <translation>Unerwartetes Element: %1</translation>
    </message>
    <message>
        <source>Filter is nested too deeply (more than %1 levels).</source>
        <translation>Der Filter ist zu tief verschachtelt (mehr als %1 Ebenen).</translation>
    </message>
    <message>
        <source>Filter has too many terms (more than %1 joins).</source>
        <translation>Der Filter hat zu viele Terme (mehr als %1 Verknüpfungen).</translation>
    </message>
    <message>
        <source>Unexpected end of filter.</source>
        <translation>Unerwartetes Ende des Filters.</translation>
    </message>
    <message>
        <source>Missing ')'.</source>
        <translation>')' fehlt.</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>Wert nach '%1' fehlt.</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketJournal</name>
    <message>
        <source>Packet journal buffer could not be allocated.</source>
        <translation>Der Puffer des Paketjournals konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketLogModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>ILO (adapter)</source>
        <translation>ILO (Adapter)</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketLogWindow</name>
    <message>
        <source>Network Log</source>
        <translation>Netzwerkprotokoll</translation>
    </message>
    <message>
        <source>Log every data packet</source>
        <translation>Jedes Datenpaket protokollieren</translation>
    </message>
    <message>
        <source>Filter syntax help</source>
        <translation>Hilfe zur Filtersyntax</translation>
    </message>
    <message>
        <source>Follow last row</source>
        <translation>Letzter Zeile folgen</translation>
    </message>
    <message>
        <source>Adapter:</source>
        <translation>Adapter:</translation>
    </message>
    <message>
        <source>Select a packet above, then a field on the left.</source>
        <translation>Wählen Sie oben ein Paket und dann links ein Feld.</translation>
    </message>
    <message>
        <source>New log</source>
        <translation>Neues Protokoll</translation>
    </message>
    <message>
        <source>Open log</source>
        <translation>Protokoll öffnen</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Save log as</source>
        <translation>Protokoll speichern unter</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Aufzeichnung anhalten</translation>
    </message>
    <message>
        <source>Off: control packets and every failure are always logged; repeated successful ArtDmx packets are collapsed to one row per second.
On: every packet gets its own row (very high volume during a show).</source>
        <translation>Aus: Steuerpakete und jeder Fehler werden immer protokolliert; wiederholte erfolgreiche ArtDmx-Pakete werden zu einer Zeile pro Sekunde zusammengefasst.
Ein: Jedes Paket erhält eine eigene Zeile (sehr große Menge während einer Show).</translation>
    </message>
    <message>
        <source>Display filter   e.g.  ilo.outcome == failed || ilo.outcome == notsent</source>
        <translation>Anzeigefilter   z. B.  ilo.outcome == failed</translation>
    </message>
    <message>
        <source>Keeps the view pinned to the newest packet.
Turns itself off as soon as you scroll up or click a row, so inspecting a packet is never interrupted by incoming traffic.</source>
        <translation>Hält die Ansicht beim neuesten Paket.
Schaltet sich ab, sobald Sie nach oben blättern oder eine Zeile anklicken, damit eingehender Verkehr das Untersuchen eines Pakets nie unterbricht.</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Eingehend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Ausgehend</translation>
    </message>
    <message>
        <source>Recorded by</source>
        <translation>Aufgezeichnet von</translation>
    </message>
    <message>
        <source>libpcap capture</source>
        <translation>libpcap-Aufzeichnung</translation>
    </message>
    <message>
        <source>Halvora ILO (own socket)</source>
        <translation>Halvora ILO (eigener Socket)</translation>
    </message>
    <message>
        <source>Wire length</source>
        <translation>Länge auf der Leitung</translation>
    </message>
    <message>
        <source>Captured bytes</source>
        <translation>Aufgezeichnete Bytes</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>UDP-Port</translation>
    </message>
    <message>
        <source>Opcode</source>
        <translation>Opcode</translation>
    </message>
    <message>
        <source>Port address (universe)</source>
        <translation>Port-Adresse (Universe)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physisch</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>This packet never reached the IP stack, so it cannot appear in Wireshark or any other capture tool.</source>
        <translation>Dieses Paket hat den IP-Stack nie erreicht und kann daher in Wireshark oder einem anderen Aufzeichnungswerkzeug nicht erscheinen.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>%1 bytes captured</source>
        <translation>%1 Bytes aufgezeichnet</translation>
    </message>
    <message>
        <source>No bytes were captured: the packet was abandoned before it was built.
</source>
        <translation>Es wurden keine Bytes aufgezeichnet: Das Paket wurde verworfen, bevor es gebaut war.
</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Capturing</source>
        <translation>Aufzeichnung läuft</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>(ILO + adapter)</source>
        <translation>(ILO + Adapter)</translation>
    </message>
    <message>
        <source>(ILO only)</source>
        <translation>(nur ILO)</translation>
    </message>
    <message>
        <source>%1 packets</source>
        <translation>%1 Pakete</translation>
    </message>
    <message>
        <source>(%1 shown)</source>
        <translation>(%1 angezeigt)</translation>
    </message>
    <message>
        <source>%1 failed / not sent</source>
        <translation>%1 fehlgeschlagen / nicht gesendet</translation>
    </message>
    <message>
        <source>%1 dropped (buffer full)</source>
        <translation>%1 verworfen (Puffer voll)</translation>
    </message>
    <message>
        <source>Open Network Log</source>
        <translation>Netzwerkprotokoll öffnen</translation>
    </message>
    <message>
        <source>The network log could not be opened.</source>
        <translation>Das Netzwerkprotokoll konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Save Network Log</source>
        <translation>Netzwerkprotokoll speichern</translation>
    </message>
    <message>
        <source>The network log could not be saved.</source>
        <translation>Das Netzwerkprotokoll konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Adapter capture unavailable: libpcap does not expose an interface with this address. Halvora ILO's own packet log is running.</source>
        <translation>Adapter-Mitschnitt nicht verfügbar: libpcap bietet keine Schnittstelle mit dieser Adresse. Das eigene Paketprotokoll von Halvora ILO läuft.</translation>
    </message>
    <message>
        <source>Adapter capture</source>
        <translation>Adapter-Mitschnitt</translation>
    </message>
    <message>
        <source>Adapter capture could not be started:
%1

Halvora ILO's own packet log is still running, including packets that were never sent.</source>
        <translation>Der Adapter-Mitschnitt konnte nicht gestartet werden:
%1

Das eigene Paketprotokoll von Halvora ILO läuft weiter, auch für Pakete, die nie gesendet wurden.</translation>
    </message>
    <message>
        <source>Capture rights required</source>
        <translation>Mitschnittrechte erforderlich</translation>
    </message>
    <message>
        <source>Adapter capture needs the packet capture capabilities.</source>
        <translation>Der Adapter-Mitschnitt benötigt die Rechte zum Paketmitschnitt.</translation>
    </message>
    <message>
        <source>libpcap refused to open the adapter:

%1

Grant Halvora ILO the capture capabilities once (as an administrator), then start it again:

    %2

Halvora ILO's own packet log works without this and is already running.</source>
        <translation>libpcap hat das Öffnen des Adapters verweigert:

%1

Erteilen Sie Halvora ILO einmalig (als Administrator) die Mitschnittrechte und starten Sie das Programm dann erneut:

    %2

Das eigene Paketprotokoll von Halvora ILO funktioniert auch ohne und läuft bereits.</translation>
    </message>
    <message>
        <source>Display filter syntax</source>
        <translation>Syntax des Anzeigefilters</translation>
    </message>
    <message>
        <source>%1 rows: %2 logged by ILO + %3 captured at the adapter</source>
        <translation>%1 Zeilen: %2 von ILO protokolliert + %3 am Adapter mitgeschnitten</translation>
    </message>
    <message>
        <source>Halvora Network Log (*.hlog)</source>
        <translation>Halvora-Netzwerkprotokoll (*.hlog)</translation>
    </message>
    <message>
        <source>There is nothing to save.</source>
        <translation>Es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>Log Saved</source>
        <translation>Protokoll gespeichert</translation>
    </message>
    <message>
        <source>The network log was saved.</source>
        <translation>Das Netzwerkprotokoll wurde gespeichert.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Save Network Log As</source>
        <translation>Netzwerkprotokoll speichern unter</translation>
    </message>
    <message>
        <source>Unsaved Network Log</source>
        <translation>Nicht gespeichertes Netzwerkprotokoll</translation>
    </message>
    <message>
        <source>The captured network log has not been saved.</source>
        <translation>Das aufgezeichnete Netzwerkprotokoll wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The temporary copy is deleted when Halvora ILO closes, so the log will be lost unless you save it now.</source>
        <translation>Die temporäre Kopie wird beim Beenden von Halvora ILO gelöscht; das Protokoll geht verloren, wenn Sie es nicht jetzt speichern.</translation>
    </message>
    <message>
        <source>Offset %1, 1 byte

</source>
        <translation>Offset %1, 1 Byte

</translation>
    </message>
    <message>
        <source>Offset %1, %2 bytes

</source>
        <translation>Offset %1, %2 Byte

</translation>
    </message>
    <message>
        <source>Its one whole record was opened.</source>
        <translation>Sein einziger vollständiger Datensatz wurde geöffnet.</translation>
    </message>
    <message>
        <source>Its %1 whole records were opened.</source>
        <translation>Seine %1 vollständigen Datensätze wurden geöffnet.</translation>
    </message>
    <message>
        <source>The last byte of the file was left out.</source>
        <translation>Das letzte Byte der Datei wurde ausgelassen.</translation>
    </message>
    <message>
        <source>The last %1 bytes of the file were left out.</source>
        <translation>Die letzten %1 Byte der Datei wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The network log ends inside a record: it was cut short while it was written or copied.</source>
        <translation>Das Netzwerkprotokoll endet mitten in einem Datensatz: Es wurde beim Schreiben oder Kopieren abgeschnitten.</translation>
    </message>
    <message>
        <source>1 packet</source>
        <translation>1 Paket</translation>
    </message>
    <message>
        <source>The file holds the latest %1 packets, those the table still shows. The capture is not marked as saved, so closing still asks about it.</source>
        <translation>Die Datei enthält die letzten %1 Pakete, die die Tabelle noch zeigt. Der Mitschnitt ist nicht als gespeichert markiert, daher wird beim Schließen weiterhin nachgefragt.</translation>
    </message>
    <message>
        <source>The network log was saved without the earliest packet of the capture.</source>
        <translation>Das Netzwerkprotokoll wurde ohne das früheste Paket des Mitschnitts gespeichert.</translation>
    </message>
    <message>
        <source>The network log was saved without the earliest %1 packets of the capture.</source>
        <translation>Das Netzwerkprotokoll wurde ohne die frühesten %1 Pakete des Mitschnitts gespeichert.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>SEND FAILED</source>
        <translation>SENDEN FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NICHT GESENDET</translation>
    </message>
    <message>
        <source>PARTIAL WRITE</source>
        <translation>TEILWEISE GESCHRIEBEN</translation>
    </message>
    <message>
        <source>%1 received packets lost before they were read (receive buffer full)</source>
        <translation>%1 empfangene Pakete verloren, bevor sie gelesen wurden (Empfangspuffer voll)</translation>
    </message>
    <message>
        <source>Saving the Network Log</source>
        <translation>Netzwerkprotokoll wird gespeichert</translation>
    </message>
    <message>
        <source>Writing the network log into %1</source>
        <translation>Das Netzwerkprotokoll wird nach %1 geschrieben</translation>
    </message>
    <message>
        <source>%1 of %2 packets</source>
        <translation>%1 von %2 Paketen</translation>
    </message>
    <message>
        <source>%1 captured in all: the table keeps the newest, a save holds every one</source>
        <translation>%1 insgesamt aufgezeichnet: die Tabelle behält die neuesten, ein Speichern enthält alle</translation>
    </message>
</context>
<context>
    <name>PatchFile</name>
    <message>
        <source>The patch holds no valid group list ("corePatchData" is not a list).</source>
        <translation>Der Patch enthält keine gültige Gruppenliste („corePatchData“ ist keine Liste).</translation>
    </message>
    <message>
        <source>The patch is nested too deeply to be a patch file.</source>
        <translation>Der Patch ist zu tief verschachtelt, um eine Patch-Datei zu sein.</translation>
    </message>
    <message>
        <source>The list "%1" holds %2 entries; at most %3 are supported.</source>
        <translation>Die Liste „%1“ enthält %2 Einträge; unterstützt werden höchstens %3.</translation>
    </message>
    <message>
        <source>The patch holds more than %1 LEDs and kinetic items.</source>
        <translation>Der Patch enthält mehr als %1 LEDs und kinetische Elemente.</translation>
    </message>
    <message>
        <source>The patch file is too large (%1 bytes; at most %2).</source>
        <translation>Die Patch-Datei ist zu groß (%1 Bytes; höchstens %2).</translation>
    </message>
    <message>
        <source>The patch file is not valid JSON: %1 (at byte %2).</source>
        <translation>Die Patch-Datei ist kein gültiges JSON: %1 (bei Byte %2).</translation>
    </message>
    <message>
        <source>The patch file does not hold a patch (its content is not a JSON object).</source>
        <translation>Die Patch-Datei enthält keinen Patch (ihr Inhalt ist kein JSON-Objekt).</translation>
    </message>
    <message>
        <source>The patch file "%1" could not be opened: %2</source>
        <translation>Die Patch-Datei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The patch file "%1" could not be read: %2</source>
        <translation>Die Patch-Datei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PatchStartWindow</name>
    <message>
        <source>New Patch Project</source>
        <translation>Neues Patch-Projekt</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokoll:</translation>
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
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation>Neuer Patch</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Project name cannot be empty!</source>
        <translation>Der Projektname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>The system cannot find the path specified</source>
        <translation>Das System kann den angegebenen Pfad nicht finden</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>The current patch will be saved and closed.
Are you sure you want to continue?</source>
        <translation>Der aktuelle Patch wird gespeichert und geschlossen.
Möchten Sie wirklich fortfahren?</translation>
    </message>
</context>
<context>
    <name>PatchWindow</name>
    <message>
        <source>Patch Window</source>
        <translation>Patch-Fenster</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Ziel: </translation>
    </message>
    <message>
        <source>By Insertion Order</source>
        <translation>Einfügereihenfolge</translation>
    </message>
    <message>
        <source>By Channel Number</source>
        <translation>Kanalnummer</translation>
    </message>
    <message>
        <source>By Universe Number</source>
        <translation>Universe-Nummer</translation>
    </message>
    <message>
        <source>Sorting Method:</source>
        <translation>Sortierung:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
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
        <translation>Den gewählten Gerätetyp auf diesen Patch anwenden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Text Content:</source>
        <translation>Textinhalt:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>No Text</source>
        <translation>Kein Text</translation>
    </message>
    <message>
        <source>3D Preview</source>
        <translation>3D-Vorschau</translation>
    </message>
    <message>
        <source>Z Layers (Depth)</source>
        <translation>Z-Ebenen (Tiefe)</translation>
    </message>
    <message>
        <source>Fixture Layers</source>
        <translation>Fixture-Ebenen</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Hintergrundbilder</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Sichern unter</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Create
Patch</source>
        <translation>Patch
erstellen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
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
        <translation>Mittig ausrichten</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>X spiegeln</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Y spiegeln</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert ausrichten</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Item Box</source>
        <translation>Elementrahmen</translation>
    </message>
    <message>
        <source>Add  Fixture</source>
        <translation>Fixture hinzufügen</translation>
    </message>
    <message>
        <source>Remove Fixture</source>
        <translation>Fixture entfernen</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>Add Corvane</source>
        <translation>Corvane hinzufügen</translation>
    </message>
    <message>
        <source>Remove Corvane</source>
        <translation>Corvane entfernen</translation>
    </message>
    <message>
        <source>Select a corvane in the tree to edit its settings.</source>
        <translation>Wählen Sie eine Corvane im Baum aus, um ihre Einstellungen zu bearbeiten.</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation>Neuer Patch</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The patch could not be opened: the output did not pause.</source>
        <translation>Der Patch konnte nicht geöffnet werden: die Ausgabe hat nicht pausiert.</translation>
    </message>
    <message>
        <source>Open Patch File</source>
        <translation>Patch-Datei öffnen</translation>
    </message>
    <message>
        <source>HPatch Files (*.hpatch)</source>
        <translation>HPatch-Dateien (*.hpatch)</translation>
    </message>
    <message>
        <source>Save Patch As</source>
        <translation>Patch speichern unter</translation>
    </message>
    <message>
        <source>The group could not be added: the output did not pause.</source>
        <translation>Die Gruppe konnte nicht hinzugefügt werden: die Ausgabe hat nicht pausiert.</translation>
    </message>
    <message>
        <source>The patch already uses %1.</source>
        <translation>Der Patch verwendet bereits %1.</translation>
    </message>
    <message>
        <source>Change Device</source>
        <translation>Gerät ändern</translation>
    </message>
    <message>
        <source>Change the device type of this patch from %1 to %2?

This changes the Art-Net packet dialect used for broadcast and recording. Save the patch to make it permanent.</source>
        <translation>Den Gerätetyp dieses Patches von %1 auf %2 ändern?

Dies ändert den Art-Net-Paketdialekt für Broadcast und Aufnahme. Speichern Sie den Patch, um die Änderung dauerhaft zu machen.</translation>
    </message>
    <message>
        <source>The autosaved patch could not be opened.</source>
        <translation>Der automatisch gespeicherte Patch konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The autosaved patch file is damaged and cannot be read.</source>
        <translation>Die automatisch gespeicherte Patch-Datei ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Recover AutoSaved Patch</source>
        <translation>Automatisch gespeicherten Patch wiederherstellen</translation>
    </message>
    <message>
        <source>Halvora ILO did not shut down properly last time.

An autosaved patch from %1 was found.
Do you want to load it?</source>
        <translation>Halvora ILO wurde beim letzten Mal nicht ordnungsgemäß beendet.

Ein automatisch gespeicherter Patch vom %1 wurde gefunden.
Möchten Sie ihn laden?</translation>
    </message>
    <message>
        <source>Fixtures added to cluster</source>
        <translation>Fixtures zum Cluster hinzugefügt</translation>
    </message>
    <message>
        <source>One or more of the selected fixtures already belong to an existing cluster. That cluster's remaining members have been added automatically, so the new cluster will contain the whole of it.</source>
        <translation>Eines oder mehrere der gewählten Fixtures gehören bereits zu einem Cluster. Die übrigen Mitglieder dieses Clusters wurden automatisch hinzugefügt, sodass der neue Cluster ihn vollständig enthält.</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>Neuer Cluster</translation>
    </message>
    <message>
        <source>Cluster Name:</source>
        <translation>Cluster-Name:</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Select Cluster Color</source>
        <translation>Cluster-Farbe wählen</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation>Cluster umbenennen</translation>
    </message>
    <message>
        <source>Change Cluster Color</source>
        <translation>Cluster-Farbe ändern</translation>
    </message>
    <message>
        <source>Legacy Project Format Detected</source>
        <translation>Altes Projektformat erkannt</translation>
    </message>
    <message>
        <source>This project was saved in an older version of Halvora Ilo. To ensure correct operation, the file needs to be converted to the new patch architecture.

Do you want to automatically convert and open this project?
(A backup of your original project file will be preserved.)</source>
        <translation>Dieses Projekt wurde mit einer älteren Version von Halvora Ilo gespeichert. Damit alles richtig funktioniert, muss die Datei in die neue Patch-Architektur umgewandelt werden.

Möchten Sie dieses Projekt automatisch umwandeln und öffnen?
(Eine Sicherung Ihrer ursprünglichen Projektdatei bleibt erhalten.)</translation>
    </message>
    <message>
        <source>This image has no content to export.</source>
        <translation>Dieses Bild hat keinen Inhalt zum Exportieren.</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>JPEG Image (*.jpeg)</source>
        <translation>JPEG-Bild (*.jpeg)</translation>
    </message>
    <message>
        <source>JPG Image (*.jpg)</source>
        <translation>JPG-Bild (*.jpg)</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Image Saved</source>
        <translation>Bild gespeichert</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>The image was saved successfully.</source>
        <translation>Das Bild wurde gespeichert.</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>%3 x %4 px</source>
        <translation>%3 x %4 px</translation>
    </message>
    <message>
        <source>There is no image in the patch to update.</source>
        <translation>Im Patch gibt es kein Bild zum Aktualisieren.</translation>
    </message>
    <message>
        <source>Aspect Ratio Mismatch</source>
        <translation>Abweichendes Seitenverhältnis</translation>
    </message>
    <message>
        <source>The new image has a different aspect ratio</source>
        <translation>Das neue Bild hat ein anderes Seitenverhältnis</translation>
    </message>
    <message>
        <source>Choose how the replacement should fit into the existing image box.</source>
        <translation>Wählen Sie, wie das Ersatzbild in den vorhandenen Bildrahmen passen soll.</translation>
    </message>
    <message>
        <source>Current box</source>
        <translation>Aktueller Rahmen</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 x %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 x %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Neues Bild</translation>
    </message>
    <message>
        <source>&lt;b&gt;%4 x %5&lt;/b&gt;</source>
        <translation>&lt;b&gt;%4 x %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Keep current box (%1 x %2)</source>
        <translation>Aktuellen Rahmen behalten (%1 x %2)</translation>
    </message>
    <message>
        <source>Use new size (%1 x %2)</source>
        <translation>Neue Größe verwenden (%1 x %2)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The patch was not changed: the output did not pause in time.</source>
        <translation>Der Patch wurde nicht geändert: die Ausgabe hat nicht rechtzeitig pausiert.</translation>
    </message>
    <message>
        <source>Select Image Path:</source>
        <translation>Bildpfad wählen:</translation>
    </message>
    <message>
        <source>The patch was converted to the new layout.

Groups: %1
Corvanes: %2  (%3 Corvane records in the old file)
Fixtures: %4  (%5 in the old file)
Pixels: %6 LEDs + %7 kinetics
Scene items: %8</source>
        <translation>Der Patch wurde in das neue Format konvertiert.

Gruppen: %1
Corvanes: %2  (%3 Corvane-Einträge in der alten Datei)
Fixtures: %4  (%5 in der alten Datei)
Pixel: %6 LEDs + %7 Kinetik
Szenenobjekte: %8</translation>
    </message>
    <message>
        <source>

%1 fixture(s) spanning more than one universe were split into parts (in the new layout every fixture belongs to one Corvane).</source>
        <translation>

%1 Fixture(s) über mehr als ein Universe wurden in Teile aufgeteilt (im neuen Format gehört jedes Fixture zu genau einem Corvane).</translation>
    </message>
    <message>
        <source>

%1 Corvane records sharing one Art-Net address (IP + Net + Subnet + Universe) were merged under one Corvane.</source>
        <translation>

%1 Corvane-Einträge mit derselben Art-Net-Adresse (IP + Net + Subnet + Universe) wurden unter einem Corvane zusammengeführt.</translation>
    </message>
    <message>
        <source>

Backup of the original file:
%1</source>
        <translation>

Sicherung der Originaldatei:
%1</translation>
    </message>
    <message>
        <source>

The converted patch is not saved yet; saving it asks for a new name so that the old file is not overwritten.</source>
        <translation>

Der konvertierte Patch ist noch nicht gespeichert; beim Speichern wird nach einem neuen Namen gefragt, damit die alte Datei nicht überschrieben wird.</translation>
    </message>
    <message>
        <source>

WARNING: the pixel count was not kept. Check the patch before using it in a show.</source>
        <translation>

WARNUNG: Die Pixelanzahl wurde nicht erhalten. Prüfen Sie den Patch, bevor Sie ihn in einer Show verwenden.</translation>
    </message>
    <message>
        <source>Conversion finished (with warnings)</source>
        <translation>Konvertierung abgeschlossen (mit Warnungen)</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
    <message>
        <source>Show or Hide the Pattern Lines</source>
        <translation>Musterlinien ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>Achsen anzeigen</translation>
    </message>
    <message>
        <source>Centre the Items on the Origin</source>
        <translation>Objekte auf den Ursprung zentrieren</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit the Patch in the View</source>
        <translation>Patch an Ansicht anpassen</translation>
    </message>
    <message>
        <source>Zoom to a Drawn Rectangle</source>
        <translation>Auf gezogenes Rechteck zoomen</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Move the Fixture Layer Up</source>
        <translation>Fixture-Ebene nach oben</translation>
    </message>
    <message>
        <source>Move the Fixture Layer Down</source>
        <translation>Fixture-Ebene nach unten</translation>
    </message>
    <message>
        <source>Open Patch</source>
        <translation>Patch öffnen</translation>
    </message>
    <message>
        <source>Save Patch</source>
        <translation>Patch speichern</translation>
    </message>
    <message>
        <source>Select at least 2 items (or clusters) to align.</source>
        <translation>Wählen Sie zum Ausrichten mindestens 2 Objekte (oder Cluster).</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Umwandlung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The patch could not be converted to the new layout.

%1

Your original file was not changed.</source>
        <translation>Der Patch konnte nicht in das neue Format konvertiert werden.

%1

Ihre Originaldatei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>An unknown data error occurred.</source>
        <translation>Ein unbekannter Datenfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Patch saved: %1</source>
        <translation>Patch gespeichert: %1</translation>
    </message>
    <message>
        <source>Please select a fixture or an image.</source>
        <translation>Bitte wählen Sie ein Fixture oder ein Bild.</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Gruppe 1</translation>
    </message>
    <message>
        <source>Select group to remove:</source>
        <translation>Zu entfernende Gruppe wählen:</translation>
    </message>
    <message>
        <source>Change Group Color</source>
        <translation>Gruppenfarbe ändern</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>Element auswählen</translation>
    </message>
    <message>
        <source>Please select a Corvane from the tree to remove.</source>
        <translation>Bitte im Baum den zu entfernenden Corvane wählen.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove '%1' and all its fixtures?</source>
        <translation>Soll „%1“ mit allen Fixtures wirklich entfernt werden?</translation>
    </message>
    <message>
        <source>Select fixture to remove:</source>
        <translation>Zu entfernendes Fixture wählen:</translation>
    </message>
    <message>
        <source>Corvane Channel Limit</source>
        <translation>Corvane-Kanalgrenze</translation>
    </message>
    <message>
        <source>Move the overflow to a new corvane</source>
        <translation>Überlauf in eine neue Corvane verschieben</translation>
    </message>
    <message>
        <source>Target group '%1' not found.</source>
        <translation>Zielgruppe „%1“ nicht gefunden.</translation>
    </message>
    <message>
        <source>Rename the group chosen in the tree, or the cluster of the selected fixture</source>
        <translation>Die im Baum gewählte Gruppe oder den Cluster des gewählten Fixtures umbenennen</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Change the color of the group chosen in the tree, or of the cluster of the selected fixture</source>
        <translation>Die Farbe der im Baum gewählten Gruppe oder des Clusters des gewählten Fixtures ändern</translation>
    </message>
    <message>
        <source>Group Color</source>
        <translation>Gruppenfarbe</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Gruppenname:</translation>
    </message>
    <message>
        <source>Select a fixture or an image to move.</source>
        <translation>Wählen Sie eine Leuchte oder ein Bild zum Verschieben aus.</translation>
    </message>
    <message>
        <source>Select at least 2 items (or clusters) to distribute.</source>
        <translation>Wählen Sie mindestens 2 Elemente (oder Cluster) zum Verteilen aus.</translation>
    </message>
    <message>
        <source>The patch could not be opened.</source>
        <translation>Der Patch konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The patch could not be saved.</source>
        <translation>Der Patch konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Plain Art-Net carries at most &lt;b&gt;%1&lt;/b&gt; channels per corvane: a standard node takes one universe. Kept on one corvane, only its first %1 channels go out and the live window names the rest. Under File → Options → Patch → Corvane Channel Limit you can set a lower limit.</source>
        <translation>Reines Art-Net überträgt höchstens &lt;b&gt;%1&lt;/b&gt; Kanäle pro Corvane: Ein Standard-Node nimmt ein Universe auf. Bleibt alles auf einer Corvane, gehen nur ihre ersten %1 Kanäle hinaus, und das Live-Fenster nennt den Rest. Unter Datei → Optionen → Patch → Corvane-Kanalgrenze können Sie eine niedrigere Grenze festlegen.</translation>
    </message>
    <message>
        <source>The limit for corvanes is &lt;b&gt;%1&lt;/b&gt; channels. You can change it under File → Options → Patch → Corvane Channel Limit.</source>
        <translation>Die Grenze für Corvanes liegt bei &lt;b&gt;%1&lt;/b&gt; Kanälen. Sie können sie unter Datei → Optionen → Patch → Corvane-Kanalgrenze ändern.</translation>
    </message>
    <message>
        <source>This fixture exceeds the corvane channel limit</source>
        <translation>Dieses Fixture überschreitet die Corvane-Kanalgrenze</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>Currently used</source>
        <translation>Derzeit belegt</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 Kan.</translation>
    </message>
    <message>
        <source>This fixture</source>
        <translation>Dieses Fixture</translation>
    </message>
    <message>
        <source>+%1 ch</source>
        <translation>+%1 Kan.</translation>
    </message>
    <message>
        <source>Would reach</source>
        <translation>Ergäbe</translation>
    </message>
    <message>
        <source>If you slice, this is what you get</source>
        <translation>Wenn Sie aufteilen, entsteht Folgendes</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>… %1 more</source>
        <translation>… %1 weitere</translation>
    </message>
    <message>
        <source>Green rows are corvanes that will be created. They keep the same target IP and continue from the next free universe.</source>
        <translation>Grüne Zeilen sind Corvanes, die angelegt werden. Sie behalten dieselbe Ziel-IP und setzen beim nächsten freien Universe fort.</translation>
    </message>
    <message>
        <source>Patch Editor – %1 (%2)</source>
        <translation>Patch-Editor – %1 (%2)</translation>
    </message>
    <message>
        <source>KIN %1: Cor:%2 - Ch.Add:%3</source>
        <translation>KIN %1: Cor:%2 - Kan.Adr:%3</translation>
    </message>
    <message>
        <source>LED %1: Cor:%2 - Ch.Add:%3</source>
        <translation>LED %1: Cor:%2 - Kan.Adr:%3</translation>
    </message>
    <message>
        <source>Add to the same Corvane (%1 ch)</source>
        <translation>Zur selben Corvane hinzufügen (%1 Kan.)</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>ch %1 - %2</source>
        <translation>Kan. %1 - %2</translation>
    </message>
    <message>
        <source>

The backup of the original file could not be written: %1</source>
        <translation>

Die Sicherung der Originaldatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1.bak to %1.bak%2 exist already; move or delete some of them to have a new copy made</source>
        <translation>%1.bak bis %1.bak%2 gibt es bereits; verschieben oder löschen Sie einige davon, damit eine neue Kopie angelegt wird</translation>
    </message>
    <message>
        <source>Sliced fixture pieces of this patch (%1) had been saved stretched over the whole fixture by an earlier version. Each piece covers its own part again, so every LED samples where the fixture shows it; save the patch to keep it so.</source>
        <translation>Aufgeteilte Fixture-Teile dieses Patches (%1) waren von einer früheren Version über das ganze Fixture gestreckt gespeichert worden. Jedes Teil deckt wieder seinen eigenen Bereich ab, sodass jede LED dort abtastet, wo das Fixture sie zeigt; speichern Sie den Patch, um das zu behalten.</translation>
    </message>
</context>
<context>
    <name>PcapCapture</name>
    <message>
        <source>libpcap is not installed. Full adapter capture needs libpcap (the Debian package libpcap0.8). Halvora ILO's own packet log works without it.</source>
        <translation>libpcap ist nicht installiert. Der vollständige Adapter-Mitschnitt benötigt libpcap (Debian-Paket libpcap0.8). Das eigene Paketprotokoll von Halvora ILO funktioniert auch ohne.</translation>
    </message>
    <message>
        <source>libpcap was found but does not expose the expected functions.</source>
        <translation>libpcap wurde gefunden, bietet aber nicht die erwarteten Funktionen.</translation>
    </message>
</context>
<context>
    <name>PeriodInspectorWindow</name>
    <message>
        <source>Frame Number</source>
        <translation>Frame-Nummer</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Chaotic</source>
        <translation>Chaotisch</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The period file could not be written:
%1</source>
        <translation>Die Periodendatei konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Animation Period Inspector</source>
        <translation>Animationsperioden-Inspektor</translation>
    </message>
    <message>
        <source>Frame: 0</source>
        <translation>Frame: 0</translation>
    </message>
    <message>
        <source>NO MATCH</source>
        <translation>KEIN TREFFER</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>Frame: %1</translation>
    </message>
    <message>
        <source>INITIAL FRAME</source>
        <translation>STARTBILD</translation>
    </message>
    <message>
        <source>INVALID ANIMATION</source>
        <translation>UNGÜLTIGE ANIMATION</translation>
    </message>
    <message>
        <source>MATCH FOUND at Frame %1!</source>
        <translation>TREFFER bei Bild %1!</translation>
    </message>
    <message>
        <source>Diff: %1</source>
        <translation>Abw.: %1</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture %1 was not found.</source>
        <translation>Das Bild %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>It holds no picture.</source>
        <translation>Sie enthält kein Bild.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a picture: it does not decode (%2).</source>
        <translation>%1 kann nicht als Bild verwendet werden: Die Datei lässt sich nicht dekodieren (%2).</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>Czechia</source>
        <translation>Tschechien</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Nordmazedonien</translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translation>Türkei</translation>
    </message>
</context>
<context>
    <name>PlaylistCheck</name>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>The value at "%1" is not %2.</source>
        <translation>Der Wert bei „%1“ ist nicht %2.</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>sie enthält kein Bild</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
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
        <translation>„%1“ auf %2 bei %3</translation>
    </message>
    <message>
        <source>no video file is chosen</source>
        <translation>es ist keine Videodatei gewählt</translation>
    </message>
    <message>
        <source>no picture file is chosen</source>
        <translation>es ist keine Bilddatei gewählt</translation>
    </message>
    <message>
        <source>its video file is missing</source>
        <translation>seine Videodatei fehlt</translation>
    </message>
    <message>
        <source>its picture file is missing</source>
        <translation>seine Bilddatei fehlt</translation>
    </message>
    <message>
        <source>its video file cannot be read</source>
        <translation>seine Videodatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its picture file cannot be read</source>
        <translation>seine Bilddatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its video file cannot be decoded</source>
        <translation>seine Videodatei kann nicht decodiert werden</translation>
    </message>
    <message>
        <source>its picture file cannot be decoded</source>
        <translation>seine Bilddatei kann nicht decodiert werden</translation>
    </message>
</context>
<context>
    <name>PlaylistPreviewWindow</name>
    <message>
        <source>Playlist Live Preview</source>
        <translation>Playlist-Live-Vorschau</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderDialog</name>
    <message>
        <source>Render Playlist</source>
        <translation>Playlist rendern</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>HPX (Art-Net Record)</source>
        <translation>HPX (Art-Net-Aufnahme)</translation>
    </message>
    <message>
        <source>MP4 (Video)</source>
        <translation>MP4 (Video)</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Select Record Location</source>
        <translation>Aufnahmeort wählen</translation>
    </message>
    <message>
        <source>Record Length:</source>
        <translation>Aufnahmelänge:</translation>
    </message>
    <message>
        <source>Full Timeline</source>
        <translation>Ganze Timeline</translation>
    </message>
    <message>
        <source>Duration (Seconds)</source>
        <translation>Dauer (Sekunden)</translation>
    </message>
    <message>
        <source>Period Count</source>
        <translation>Anzahl Perioden</translation>
    </message>
    <message>
        <source>Frame Count</source>
        <translation>Anzahl Frames</translation>
    </message>
    <message>
        <source>Full Timeline: renders the timeline once, from the start to the end of the last block.
Duration: renders exactly seconds x FPS frames; the timeline loops if it is shorter.
Period Count: one period is one full pass of the timeline; renders N seamless loops.
Frame Count: renders exactly N frames.</source>
        <translation>Ganze Timeline: rendert die Timeline einmal, vom Anfang bis zum Ende des letzten Blocks.
Dauer: rendert genau Sekunden x FPS Frames; ist die Timeline kürzer, wird sie wiederholt.
Anzahl Perioden: eine Periode ist ein voller Durchlauf der Timeline; rendert N nahtlose Schleifen.
Anzahl Frames: rendert genau N Frames.</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Kanalmodus:</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation>Dynamischer Kanalmodus</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation>512-Kanal-Modus</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation>1024-Kanal-Modus</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation>2048-Kanal-Modus</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation>4096-Kanal-Modus</translation>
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
        <translation>Dynamisch: Jedes Universe wird bis zum höchsten tatsächlich
  genutzten Kanal aufgenommen.
512 / 1024 / 2048 / 4096: Jedes Universe wird mit genau
  dieser Länge aufgenommen. Längere Daten werden gekürzt,
  kürzere mit Nullen aufgefüllt, und das Längenfeld des
  Pakets wird entsprechend gesetzt.

Dies gilt nur für die Aufnahme; für das Senden gibt es
  eine eigene Auswahl im Art-Net-Fenster.</translation>
    </message>
    <message>
        <source>Video Content:</source>
        <translation>Videoinhalt:</translation>
    </message>
    <message>
        <source>All Groups: every group is placed in its own cell, as in the playlist monitor.
A single group: only that group's frame is rendered, as in its own preview.</source>
        <translation>Alle Gruppen: Jede Gruppe erhält eine eigene Zelle, wie im Playlist-Monitor.
Eine einzelne Gruppe: Nur der Frame dieser Gruppe wird gerendert, wie in ihrer eigenen Vorschau.</translation>
    </message>
    <message>
        <source>GPS Sync Compatible Record (BALNO)</source>
        <translation>GPS-Sync-kompatible Aufnahme (BALNO)</translation>
    </message>
    <message>
        <source>BALNO: the devices synchronize themselves over GPS.

The recording is split into one file per group and every
  file starts with the GPS-Sync metadata block. The target
  FPS written into that block is your current FPS setting.

TOV6S units are synchronized over the cable, not over GPS;
  for them use the TOV6S box below.</source>
        <translation>BALNO: Die Geräte synchronisieren sich selbst über GPS.

Die Aufnahme wird in eine Datei pro Gruppe aufgeteilt, und jede
  Datei beginnt mit dem GPS-Sync-Metadatenblock. Die in diesen
  Block geschriebene Ziel-FPS ist Ihre aktuelle FPS-Einstellung.

TOV6S-Geräte werden über das Kabel synchronisiert, nicht über GPS;
  verwenden Sie für sie das TOV6S-Feld unten.</translation>
    </message>
    <message>
        <source>TOV6S Sync Compatible Record (Wired)</source>
        <translation>TOV6S-Sync-kompatible Aufnahme (Kabel)</translation>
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
        <translation>TOV6S: Die Geräte werden über das Kabel synchronisiert,
  nicht über GPS.

Die Aufnahme wird genau wie beim GPS-Weg in eine Datei pro
  Gruppe aufgeteilt; das Aufnahmeverfahren ist dasselbe.

Der einzige Unterschied ist die in die Metadaten geschriebene
  Ziel-FPS: Es ist die FPS, die für das am stärksten belastete
  Universe des Patches empfohlen wird, nicht Ihre FPS-Einstellung,
  damit alle kabelsynchronisierten TOV6S im gleichen Takt laufen.
  Ihre FPS-Einstellung selbst bleibt unverändert.</translation>
    </message>
    <message>
        <source>Start Render</source>
        <translation>Rendern starten</translation>
    </message>
    <message>
        <source>All Groups (Monitor)</source>
        <translation>Alle Gruppen (Monitor)</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Start Render (HPX)</source>
        <translation>Rendern starten (HPX)</translation>
    </message>
    <message>
        <source>Start Render (MP4)</source>
        <translation>Rendern starten (MP4)</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>Rate: %1 FPS</source>
        <translation>Rate: %1 FPS</translation>
    </message>
    <message>
        <source>Target: %1 frames  (timeline %2)</source>
        <translation>Ziel: %1 Frames  (Timeline %2)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The following file(s) already exist and will be replaced when the render completes successfully:

%1

Do you want to continue?</source>
        <translation>Die folgenden Dateien existieren bereits und werden ersetzt, wenn das Rendern erfolgreich abgeschlossen ist:

%1

Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation> Periode(n)</translation>
    </message>
    <message>
        <source> frame(s)</source>
        <translation> Frame(s)</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for GPS-synchronized BALNO devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file. Do you approve?</source>
        <translation>Diese Funktion passt das aufgenommene Paket ausschließlich für GPS-synchronisierte BALNO-Geräte an. Es kann nicht auf Geräten abgespielt werden, die für andere Geräte und Zwecke gekauft wurden. Jede Gruppe wird in eine eigene Aufnahmedatei getrennt. Stimmen Sie zu?</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

No driven channel was found in the patch, so the recording will keep your current %1 FPS setting.

Do you approve?</source>
        <translation>Diese Funktion passt das aufgenommene Paket ausschließlich für kabelsynchronisierte TOV6S-Geräte an. Es kann nicht auf Geräten abgespielt werden, die für andere Geräte und Zwecke gekauft wurden. Jede Gruppe wird in eine eigene Aufnahmedatei getrennt.

Im Patch wurde kein angesteuerter Kanal gefunden, daher behält die Aufnahme Ihre aktuelle Einstellung von %1 FPS.

Stimmen Sie zu?</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

The target FPS written into the recording will be %1 (recommended for the heaviest universe of the patch), not your current %2 FPS setting. Your FPS setting is not changed.

Do you approve?</source>
        <translation>Diese Funktion passt das aufgenommene Paket ausschließlich für kabelsynchronisierte TOV6S-Geräte an. Es kann nicht auf Geräten abgespielt werden, die für andere Geräte und Zwecke gekauft wurden. Jede Gruppe wird in eine eigene Aufnahmedatei getrennt.

Die in die Aufnahme geschriebene Ziel-FPS beträgt %1 (empfohlen für das am stärksten belastete Universe des Patches), nicht Ihre aktuelle Einstellung von %2 FPS. Ihre FPS-Einstellung wird nicht geändert.

Stimmen Sie zu?</translation>
    </message>
    <message>
        <source>Please check file name and location.</source>
        <translation>Bitte Dateiname und Speicherort prüfen.</translation>
    </message>
    <message>
        <source>The file name contains characters that are not allowed: %1</source>
        <translation>Der Dateiname enthält unzulässige Zeichen: %1</translation>
    </message>
    <message>
        <source>The save location does not exist:
%1</source>
        <translation>Der Speicherort existiert nicht:
%1</translation>
    </message>
    <message>
        <source>The timeline is empty. Add at least one animation before rendering.</source>
        <translation>Die Timeline ist leer. Fügen Sie vor dem Rendern mindestens eine Animation hinzu.</translation>
    </message>
    <message>
        <source>playlist_render</source>
        <extracomment>The file name proposed for a render: a single word, no spaces or special characters.</extracomment>
        <translation>playlist_rendern</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderProgressWindow</name>
    <message>
        <source>Rendering Playlist</source>
        <translation>Playlist wird gerendert</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel Render</source>
        <translation>Rendern abbrechen</translation>
    </message>
    <message>
        <source>Rendering playlist as %1</source>
        <translation>Playlist wird als %1 gerendert</translation>
    </message>
    <message>
        <source>Preparing render...</source>
        <translation>Rendern wird vorbereitet …</translation>
    </message>
    <message>
        <source>Final checks in progress</source>
        <translation>Abschließende Prüfungen laufen</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>Frames werden gerendert …</translation>
    </message>
    <message>
        <source>Finalizing output files...</source>
        <translation>Ausgabedateien werden fertiggestellt …</translation>
    </message>
    <message>
        <source>Frames: %1 / %2</source>
        <translation>Frames: %1 / %2</translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>Vergangen: %1</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>Verbleibend: %1</translation>
    </message>
    <message>
        <source>Render completed</source>
        <translation>Rendern abgeschlossen</translation>
    </message>
    <message>
        <source>The output was written and verified.</source>
        <translation>Die Ausgabe wurde geschrieben und geprüft.</translation>
    </message>
    <message>
        <source>Render cancelled</source>
        <translation>Rendern abgebrochen</translation>
    </message>
    <message>
        <source>The render was cancelled. No output file was kept.</source>
        <translation>Das Rendern wurde abgebrochen. Es wurde keine Ausgabedatei behalten.</translation>
    </message>
    <message>
        <source>Render failed</source>
        <translation>Rendern fehlgeschlagen</translation>
    </message>
    <message>
        <source>The render could not be completed. No output file was kept.</source>
        <translation>Das Rendern konnte nicht abgeschlossen werden. Es wurde keine Ausgabedatei behalten.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message>
        <source>The output was written and verified, but these blocks came out black because their files could not be read:</source>
        <translation>Die Ausgabe wurde geschrieben und geprüft, aber diese Blöcke sind schwarz, weil ihre Dateien nicht gelesen werden konnten:</translation>
    </message>
    <message>
        <source>The render was cancelled. Nothing was written: the files already there are as they were.</source>
        <translation>Das Rendern wurde abgebrochen. Es wurde nichts geschrieben: Die vorhandenen Dateien sind unverändert.</translation>
    </message>
    <message>
        <source>The render could not be completed. Some files were replaced already; the details say which.</source>
        <translation>Das Rendern konnte nicht abgeschlossen werden. Einige Dateien wurden bereits ersetzt; die Details nennen sie.</translation>
    </message>
    <message>
        <source>The render could not be completed. Nothing was written: the files already there are as they were.</source>
        <translation>Das Rendern konnte nicht abgeschlossen werden. Es wurde nichts geschrieben: Die vorhandenen Dateien sind unverändert.</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderer</name>
    <message>
        <source>Writing to the file failed:
%1
%2</source>
        <translation>Schreiben in die Datei fehlgeschlagen:
%1
%2</translation>
    </message>
    <message>
        <source>No DMX data could be produced. The groups have no LED mapping in the playlist preview.</source>
        <translation>Es konnten keine DMX-Daten erzeugt werden. Die Gruppen haben in der Playlist-Vorschau keine LED-Zuordnung.</translation>
    </message>
    <message>
        <source>Could not open the file for writing:
%1
%2</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden:
%1
%2</translation>
    </message>
    <message>
        <source>Verification failed: %1 could not be read back.</source>
        <translation>Prüfung fehlgeschlagen: %1 konnte nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>Verification failed for %1: %2 bytes were written but %3 bytes were found on disk.</source>
        <translation>Prüfung fehlgeschlagen für %1: %2 Bytes wurden geschrieben, aber %3 Bytes auf dem Datenträger gefunden.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header does not match the written data.</source>
        <translation>Prüfung fehlgeschlagen für %1: Der GPS-Header passt nicht zu den geschriebenen Daten.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header reports %2 frames instead of %3.</source>
        <translation>Prüfung fehlgeschlagen für %1: Der GPS-Header meldet %2 Frames statt %3.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header frame size does not match the records.</source>
        <translation>Prüfung fehlgeschlagen für %1: Die Frame-Größe im GPS-Header passt nicht zu den Datensätzen.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the file ends early at frame %2.</source>
        <translation>Prüfung fehlgeschlagen für %1: Die Datei endet vorzeitig bei Frame %2.</translation>
    </message>
    <message>
        <source>Verification failed for %1: packet %2 of frame %3 is malformed.</source>
        <translation>Prüfung fehlgeschlagen für %1: Paket %2 von Frame %3 ist fehlerhaft.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the time stamp of frame %2 is wrong.</source>
        <translation>Prüfung fehlgeschlagen für %1: Der Zeitstempel von Frame %2 ist falsch.</translation>
    </message>
    <message>
        <source>Verification failed for %1: unexpected data after the last frame.</source>
        <translation>Prüfung fehlgeschlagen für %1: unerwartete Daten nach dem letzten Frame.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the checksum of the file does not match the rendered data.</source>
        <translation>Prüfung fehlgeschlagen für %1: Die Prüfsumme der Datei passt nicht zu den gerenderten Daten.</translation>
    </message>
    <message>
        <source>%1: GPS header OK (%2 frames, %3 universes, %4 FPS), %5, checksum verified</source>
        <translation>%1: GPS-Header OK (%2 Frames, %3 Universes, %4 FPS), %5, Prüfsumme bestätigt</translation>
    </message>
    <message>
        <source>%1: %2 frames x %3 packets, %4, checksum verified</source>
        <translation>%1: %2 Frames x %3 Pakete, %4, Prüfsumme bestätigt</translation>
    </message>
    <message>
        <source>Could not replace %1 with the rendered file.</source>
        <translation>%1 konnte nicht durch die gerenderte Datei ersetzt werden.</translation>
    </message>
    <message>
        <source>The video encoder stopped unexpectedly.
%1</source>
        <translation>Der Video-Encoder wurde unerwartet beendet.
%1</translation>
    </message>
    <message>
        <source>ffmpeg.exe was not found next to the application:
%1</source>
        <translation>ffmpeg wurde nicht neben dem Programm gefunden:
%1</translation>
    </message>
    <message>
        <source>Invalid video size.</source>
        <translation>Ungültige Videogröße.</translation>
    </message>
    <message>
        <source>The video encoder (ffmpeg) could not be started.</source>
        <translation>Der Video-Encoder (ffmpeg) konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The video encoder reported an error:
%1</source>
        <translation>Der Video-Encoder hat einen Fehler gemeldet:
%1</translation>
    </message>
    <message>
        <source>Verification failed: the video file %1 was not created.</source>
        <translation>Prüfung fehlgeschlagen: Die Videodatei %1 wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>Verification failed: ffmpeg could not be started to check %1.</source>
        <translation>Prüfung fehlgeschlagen: ffmpeg konnte zum Prüfen von %1 nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Verification failed: %1 could not be read as a video.
%2</source>
        <translation>Prüfung fehlgeschlagen: %1 konnte nicht als Video gelesen werden.
%2</translation>
    </message>
    <message>
        <source>Verification failed for %1: the video contains %2 frames but %3 were rendered.</source>
        <translation>Prüfung fehlgeschlagen für %1: Das Video enthält %2 Frames, gerendert wurden aber %3.</translation>
    </message>
    <message>
        <source>%1: %2 frames verified (%3 x %4, %5 FPS), %6</source>
        <translation>%1: %2 Frames geprüft (%3 x %4, %5 FPS), %6</translation>
    </message>
    <message>
        <source>The Corvane "%1" of the group "%2" uses Net %3, SubNet %4, Universe %5. A recording holds Net 0-127, SubNet 0-15 and Universe 0-15 only; change its address in the patch.</source>
        <translation>Die Corvane „%1“ der Gruppe „%2“ verwendet Net %3, SubNet %4, Universe %5. Eine Aufnahme fasst nur Net 0–127, SubNet 0–15 und Universe 0–15; ändern Sie ihre Adresse im Patch.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
</context>
<context>
    <name>PlaylistSelectionDialog</name>
    <message>
        <source>Select Playlist</source>
        <translation>Playlist auswählen</translation>
    </message>
    <message>
        <source>Open Playlist from File Explorer</source>
        <translation>Playlist aus dem Dateimanager öffnen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Open Halvora Playlist</source>
        <translation>Halvora-Playlist öffnen</translation>
    </message>
    <message>
        <source>Halvora Playlist files (*.hpn)</source>
        <translation>Halvora-Playlist-Dateien (*.hpn)</translation>
    </message>
</context>
<context>
    <name>PlaylistWindow</name>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Displayed Group</source>
        <translation>Angezeigte Gruppe</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Alle Gruppen</translation>
    </message>
    <message>
        <source>Animation Name</source>
        <translation>Animationsname</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation>Zielgruppe</translation>
    </message>
    <message>
        <source>Audio Connection</source>
        <translation>Audioverbindung</translation>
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
        <translation>Optimierung</translation>
    </message>
    <message>
        <source>White Conf.</source>
        <translation>Weiß-Konf.</translation>
    </message>
    <message>
        <source>Playlist List</source>
        <translation>Playlist-Liste</translation>
    </message>
    <message>
        <source>Animation List</source>
        <translation>Animationsliste</translation>
    </message>
    <message>
        <source>White Ch. Conf.</source>
        <translation>Weißkanal-Konf.</translation>
    </message>
    <message>
        <source>Frame Edit</source>
        <translation>Frame bearbeiten</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Playlist Preview</source>
        <translation>Playlist-Vorschau</translation>
    </message>
    <message>
        <source>A screen recording is already in progress.</source>
        <translation>Eine Bildschirmaufnahme läuft bereits.</translation>
    </message>
    <message>
        <source>Screen recording failed.
%1</source>
        <translation>Bildschirmaufnahme fehlgeschlagen.
%1</translation>
    </message>
    <message>
        <source>The recorded file could not be found:
%1</source>
        <translation>Die aufgenommene Datei wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; '%1' was not added. Please try again.</source>
        <translation>Die Ausgabe ist belegt und hat nicht rechtzeitig pausiert; „%1“ wurde nicht hinzugefügt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>'%1' was added to the source list but could not be placed on the timeline; you can add it by dragging.</source>
        <translation>„%1“ wurde zur Quellenliste hinzugefügt, konnte aber nicht auf der Timeline platziert werden; Sie können es per Ziehen hinzufügen.</translation>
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
        <translation>Übergang</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Ladefehler</translation>
    </message>
    <message>
        <source>The playlist's sources could not be added while the output was busy. Please try again.</source>
        <translation>Die Quellen der Playlist konnten nicht hinzugefügt werden, während die Ausgabe belegt war. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Playlist speichern</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Playlist-Name:</translation>
    </message>
    <message>
        <source>"%1" cannot be used as a playlist name. Please type a name without folders or special characters.</source>
        <translation>„%1“ kann nicht als Playlist-Name verwendet werden. Bitte geben Sie einen Namen ohne Ordner oder Sonderzeichen ein.</translation>
    </message>
    <message>
        <source>A playlist named "%1" already exists. Replace it?</source>
        <translation>Eine Playlist namens „%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Save Playlist As</source>
        <translation>Playlist speichern unter</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>A new project is being created.</source>
        <translation>Ein neues Projekt wird angelegt.</translation>
    </message>
    <message>
        <source>A playlist timeline is open and it will be reset.

Do you want to save the playlist first?</source>
        <translation>Eine Playlist-Timeline ist geöffnet und wird zurückgesetzt.

Möchten Sie die Playlist zuerst speichern?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Close Playlist Editor</source>
        <translation>Playlist-Editor schließen</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Open Scheduling Screen</source>
        <translation>Zeitplan-Fenster öffnen</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Rendern</translation>
    </message>
    <message>
        <source>Render as HPX (Art-Net Record)...</source>
        <translation>Als HPX rendern (Art-Net-Aufnahme) …</translation>
    </message>
    <message>
        <source>Render as MP4 (Video)...</source>
        <translation>Als MP4 rendern (Video) …</translation>
    </message>
    <message>
        <source>A render is already running.</source>
        <translation>Es läuft bereits ein Rendervorgang.</translation>
    </message>
    <message>
        <source>The timeline is empty. Add at least one animation before rendering.</source>
        <translation>Die Timeline ist leer. Fügen Sie vor dem Rendern mindestens eine Animation hinzu.</translation>
    </message>
    <message>
        <source>The file name contains characters that are not allowed: %1</source>
        <translation>Der Dateiname enthält unzulässige Zeichen: %1</translation>
    </message>
    <message>
        <source>The playlist preview is not ready.</source>
        <translation>Die Playlist-Vorschau ist nicht bereit.</translation>
    </message>
    <message>
        <source>The patch has no groups to render.</source>
        <translation>Der Patch enthält keine Gruppen zum Rendern.</translation>
    </message>
    <message>
        <source>The selected group for the video could not be found.</source>
        <translation>Die für das Video gewählte Gruppe wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Set Target Group</source>
        <translation>Zielgruppe festlegen</translation>
    </message>
    <message>
        <source>Select Target Group:</source>
        <translation>Zielgruppe wählen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; the source was not added. Please try again.</source>
        <translation>Die Ausgabe ist belegt und hat nicht rechtzeitig pausiert; die Quelle wurde nicht hinzugefügt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Add Source</source>
        <translation>Quelle hinzufügen</translation>
    </message>
    <message>
        <source>The animation file could not be opened: %1</source>
        <translation>Die Animationsdatei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Invalid animation file (missing preset id): %1</source>
        <translation>Ungültige Animationsdatei (Preset-ID fehlt): %1</translation>
    </message>
    <message>
        <source>The animation file could not be loaded: %1</source>
        <translation>Die Animationsdatei konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>'%1' is already in the list.</source>
        <translation>„%1“ ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>Bildschirm­rekorder</translation>
    </message>
    <message>
        <source>A block is on layer %1, but a playlist has layers 0 to %2.</source>
        <translation>Ein Block liegt auf Ebene %1, eine Playlist hat aber die Ebenen 0 bis %2.</translation>
    </message>
    <message>
        <source>The playlist could not be opened:
%1</source>
        <translation>Die Playlist konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Neue Playlist</translation>
    </message>
    <message>
        <source>The current playlist has changes. Do you want to save it?</source>
        <translation>Die aktuelle Playlist hat Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Playlist öffnen</translation>
    </message>
    <message>
        <source>The current playlist has changes. Do you want to save it before opening another one?</source>
        <translation>Die aktuelle Playlist hat Änderungen. Möchten Sie sie speichern, bevor Sie eine andere öffnen?</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Source '%1' added.</source>
        <translation>Quelle '%1' hinzugefügt.</translation>
    </message>
    <message>
        <source>Import Sources</source>
        <translation>Quellen importieren</translation>
    </message>
    <message>
        <source>Unsaved Playlist</source>
        <translation>Nicht gespeicherte Playlist</translation>
    </message>
    <message>
        <source>The playlist timeline has changes that are not saved.</source>
        <translation>Die Zeitleiste der Playlist enthält nicht gespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Do you want to save the playlist before closing?</source>
        <translation>Möchten Sie die Playlist vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>The playlist could not be opened.</source>
        <translation>Die Playlist konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The playlist could not be saved.</source>
        <translation>Die Playlist konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Halvora Playlist (*.hpn)</source>
        <translation>Halvora-Playlist (*.hpn)</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Another project is being opened.</source>
        <translation>Ein anderes Projekt wird geöffnet.</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>NewPlaylist</source>
        <extracomment>The playlist name proposed when a project's playlist is saved for the first time: a single word, no spaces or special characters.</extracomment>
        <translation>NeuePlaylist</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>Keine Gruppe</translation>
    </message>
    <message>
        <source>Render anyway?</source>
        <translation>Trotzdem rendern?</translation>
    </message>
    <message>
        <source>A block shows nothing. %1</source>
        <translation>Ein Block zeigt nichts. %1</translation>
    </message>
    <message>
        <source>%1 blocks show nothing. The first: %2</source>
        <translation>%1 Blöcke zeigen nichts. Der erste: %2</translation>
    </message>
    <message>
        <source>These blocks show nothing, here, on the outputs and in a render, until their files can be shown:</source>
        <translation>Diese Blöcke zeigen nichts – hier, an den Ausgängen und beim Rendern –, bis ihre Dateien gezeigt werden können:</translation>
    </message>
    <message>
        <source>The files of these blocks cannot be shown, so they would come out black:</source>
        <translation>Die Dateien dieser Blöcke können nicht gezeigt werden, sie würden schwarz gerendert:</translation>
    </message>
    <message>
        <source>Sources added: %1</source>
        <translation>Quellen hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Supported Files (%1);;Animation Files (%2);;Image Files (%3);;Video Files (%4);;Audio Files (%5);;All Files (*)</source>
        <translation>Unterstützte Dateien (%1);;Animationsdateien (%2);;Bilddateien (%3);;Videodateien (%4);;Audiodateien (%5);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>The audio file %1 could not be read or is corrupted.</source>
        <translation>Die Audiodatei %1 konnte nicht gelesen werden oder ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>PresetFileStore</name>
    <message>
        <source>Error: The preset could not be loaded because the renderer did not pause.</source>
        <translation>Fehler: Das Preset konnte nicht geladen werden, weil der Renderer nicht pausiert hat.</translation>
    </message>
    <message>
        <source>The animation is no longer in the library.</source>
        <translation>Die Animation ist nicht mehr in der Bibliothek.</translation>
    </message>
    <message>
        <source>Open Animation</source>
        <translation>Animation öffnen</translation>
    </message>
    <message>
        <source>The animation could not be opened.</source>
        <translation>Die Animation konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file names no animation type this program knows.</source>
        <translation>Die Datei nennt keinen Animationstyp, den dieses Programm kennt.</translation>
    </message>
</context>
<context>
    <name>PresetLibrary</name>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>2D Anim</source>
        <translation>2D-Anim.</translation>
    </message>
    <message>
        <source>3D Anim</source>
        <translation>3D-Anim.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>Kinetik</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is not a project file (%1 at byte %2).</source>
        <translation>Die Datei ist keine Projektdatei (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>The file is not a project file (it holds no JSON object).</source>
        <translation>Die Datei ist keine Projektdatei (sie enthält kein JSON-Objekt).</translation>
    </message>
</context>
<context>
    <name>ProjectSave</name>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Not written either, so that the project's files stay together:</source>
        <translation>Ebenfalls nicht geschrieben, damit die Dateien des Projekts zusammenpassen:</translation>
    </message>
    <message>
        <source>Written before the failure:</source>
        <translation>Vor dem Fehler geschrieben:</translation>
    </message>
    <message>
        <source>No file of the project was changed.</source>
        <translation>Keine Datei des Projekts wurde verändert.</translation>
    </message>
    <message>
        <source>The project is still open with all its changes.</source>
        <translation>Das Projekt ist mit allen Änderungen weiterhin geöffnet.</translation>
    </message>
    <message>
        <source>The project that was open before is open again: %1</source>
        <translation>Das zuvor geöffnete Projekt ist wieder geöffnet: %1</translation>
    </message>
    <message>
        <source>Folder not made: %1</source>
        <translation>Ordner nicht angelegt: %1</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Nicht geschrieben:</translation>
    </message>
    <message>
        <source>A copy of it was saved in %1</source>
        <translation>Eine Kopie wurde in %1 gespeichert</translation>
    </message>
    <message>
        <source>No copy of it could be written to %1 either: %2</source>
        <translation>Auch eine Kopie konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No copy of it could be written to %1 either.</source>
        <translation>Auch eine Kopie konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The copy lacks these files, which could not be read:</source>
        <translation>Der Kopie fehlen diese Dateien, die nicht gelesen werden konnten:</translation>
    </message>
    <message>
        <source>The copy uses these files where they are, without copies of them:</source>
        <translation>Die Kopie verwendet diese Dateien an ihrem Ort, ohne Kopien davon:</translation>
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
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>The project file is not at %1 any more: it was moved, renamed or deleted, or its drive is not attached. Opening it offers to remove it from the list.</source>
        <translation>Die Projektdatei liegt nicht mehr unter %1: Sie wurde verschoben, umbenannt oder gelöscht, oder ihr Laufwerk ist nicht angeschlossen. Beim Öffnen wird angeboten, sie aus der Liste zu entfernen.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Symbolischer Link</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Helligkeit:</translation>
    </message>
</context>
<context>
    <name>RecentProjectItemWidget</name>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Remove Project from List</source>
        <translation>Projekt aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>Doppelklick zum Öffnen</translation>
    </message>
</context>
<context>
    <name>RecentProjectsList</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Remove this project from the recent list? The project file itself will not be deleted.</source>
        <translation>Dieses Projekt aus der Liste der zuletzt verwendeten entfernen? Die Projektdatei selbst wird nicht gelöscht.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The project was not found at the given location. The entry is being removed from the list.</source>
        <translation>Das Projekt wurde am angegebenen Ort nicht gefunden. Der Eintrag wird aus der Liste entfernt.</translation>
    </message>
    <message>
        <source>This project</source>
        <translation>Dieses Projekt</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseNoteWindow</name>
    <message>
        <source>Release Notes: v%1</source>
        <translation>Versionshinweise: v%1</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Release notes are not available on this computer yet.

They are downloaded automatically after an update.</source>
        <translation>Versionshinweise sind auf diesem Computer noch nicht verfügbar.

Sie werden nach einem Update automatisch heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>RemoveChoiceDialog</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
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
        <translation>Halvora ILO läuft bereits.</translation>
    </message>
    <message>
        <source>Another copy opens windows of its own and sends to the network beside the running one. Show the running copy instead?</source>
        <translation>Eine weitere Kopie öffnet eigene Fenster und sendet neben der laufenden ins Netzwerk. Stattdessen die laufende Kopie zeigen?</translation>
    </message>
    <message>
        <source>Show the Running Copy</source>
        <translation>Laufende Kopie zeigen</translation>
    </message>
    <message>
        <source>Start Another Copy</source>
        <translation>Weitere Kopie starten</translation>
    </message>
    <message>
        <source>Halvora ILO is running, but it did not answer.</source>
        <translation>Halvora ILO läuft, hat aber nicht geantwortet.</translation>
    </message>
    <message>
        <source>It may be busy. Bring its window to the front from the task bar, or start the program again to open another copy.</source>
        <translation>Es ist vielleicht beschäftigt. Holen Sie sein Fenster über die Taskleiste nach vorn, oder starten Sie das Programm erneut, um eine weitere Kopie zu öffnen.</translation>
    </message>
    <message>
        <source>Halvora ILO (another copy is running)</source>
        <translation>Halvora ILO (eine andere Kopie läuft)</translation>
    </message>
</context>
<context>
    <name>SceneButtonContainer</name>
    <message>
        <source>Scene %1</source>
        <translation>Szene %1</translation>
    </message>
</context>
<context>
    <name>SceneItemButton</name>
    <message>
        <source>Scene %1</source>
        <translation>Szene %1</translation>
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
        <translation>Farbraum</translation>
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
        <translation>Gespeicherte Farben</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Zielfarbe</translation>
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
        <translation>Alles
leeren</translation>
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
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all colors?</source>
        <translation>Möchten Sie wirklich alle Farben löschen?</translation>
    </message>
</context>
<context>
    <name>SchedulingInfoWindow</name>
    <message>
        <source>Double-click to rename</source>
        <translation>Doppelklick zum Umbenennen</translation>
    </message>
    <message>
        <source>Recalculated from the schedule's date, mode (manual / sunrise / sunset), offset and location.</source>
        <translation>Neu berechnet aus Datum, Modus (manuell / Sonnenaufgang / Sonnenuntergang), Versatz und Ort des Zeitplans.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Play Forever is enabled.</source>
        <translation>„Endlos abspielen“ ist aktiviert.</translation>
    </message>
    <message>
        <source>Scheduling Info</source>
        <translation>Zeitplan-Info</translation>
    </message>
    <message>
        <source>Schedulings Overview</source>
        <translation>Zeitplanübersicht</translation>
    </message>
    <message>
        <source>Reset Selected Scheduling</source>
        <translation>Gewählten Zeitplan zurücksetzen</translation>
    </message>
    <message>
        <source>Reset All Schedulings</source>
        <translation>Alle Zeitpläne zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Zeiteinstellungen</translation>
    </message>
    <message>
        <source>Select Playlist</source>
        <translation>Playlist auswählen</translation>
    </message>
    <message>
        <source>No Playlist</source>
        <translation>Keine Playlist</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Halvora Playlist (*.hpn)</source>
        <translation>Halvora-Playlist (*.hpn)</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>Please select a scheduling to reset.</source>
        <translation>Bitte wählen Sie einen Zeitplan zum Zurücksetzen aus.</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Zurücksetzen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset scheduling '%1'?
All its settings will be lost.</source>
        <translation>Möchten Sie den Zeitplan „%1“ wirklich zurücksetzen?
Alle seine Einstellungen gehen verloren.</translation>
    </message>
    <message>
        <source>Confirm Reset All</source>
        <translation>Alle zurücksetzen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset ALL schedulings?
This action cannot be undone.</source>
        <translation>Möchten Sie wirklich ALLE Zeitpläne zurücksetzen?
Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (nicht lesbar)</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2 When this scheduling plays, the outputs show the live scenes.</source>
        <translation>Die Playlist %1 kann nicht gelesen werden: %2 Wenn diese Zeitplanung läuft, zeigen die Ausgänge die Live-Szenen.</translation>
    </message>
    <message>
        <source>%1 (a block shows nothing)</source>
        <translation>%1 (ein Block zeigt nichts)</translation>
    </message>
    <message>
        <source>%1 (%2 blocks show nothing)</source>
        <translation>%1 (%2 Blöcke zeigen nichts)</translation>
    </message>
    <message>
        <source>When this scheduling plays, these blocks of the playlist %1 show nothing until their files can be shown; the rest plays on:</source>
        <translation>Wenn diese Zeitplanung läuft, zeigen diese Blöcke der Playlist %1 nichts, bis ihre Dateien gezeigt werden können; der Rest läuft weiter:</translation>
    </message>
</context>
<context>
    <name>SchedulingSettingsWindow</name>
    <message>
        <source>Scheduling Profile</source>
        <translation>Zeitplanprofil</translation>
    </message>
    <message>
        <source>Scheduling Name</source>
        <translation>Zeitplanname</translation>
    </message>
    <message>
        <source>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaaNaNaNaNaNaNa</source>
        <translation>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaaNaNaNaNaNaNa</translation>
    </message>
    <message>
        <source>Scheduling Priority</source>
        <translation>Zeitplanpriorität</translation>
    </message>
    <message>
        <source>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNa</source>
        <translation>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNa</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Play Forever</source>
        <translation>Endlos abspielen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Scheduling Settings</source>
        <translation>Zeitplaneinstellungen</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Untergang</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Aufgang</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werktage</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Wochenende</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>Scheduling name (synchronised with the Scheduling window and the Scheduling Info table)</source>
        <translation>Name des Zeitplans (abgeglichen mit dem Zeitplanfenster und der Zeitplan-Übersicht)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Load Scheduling</source>
        <translation>Zeitplan laden</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Scheduling loaded successfully.</source>
        <translation>Zeitplan geladen.</translation>
    </message>
    <message>
        <source>Save Scheduling</source>
        <translation>Zeitplan speichern</translation>
    </message>
    <message>
        <source>Scheduling Name:</source>
        <translation>Zeitplanname:</translation>
    </message>
    <message>
        <source>Failed to save the scheduling.</source>
        <translation>Der Zeitplan konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Scheduling saved successfully.</source>
        <translation>Zeitplan gespeichert.</translation>
    </message>
    <message>
        <source>Select a Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>The scheduling could not be saved.</source>
        <translation>Der Zeitplan konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The scheduling file could not be opened.</source>
        <translation>Die Zeitplandatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Halvora Scheduling (*.hpl)</source>
        <translation>Halvora-Zeitplan (*.hpl)</translation>
    </message>
    <message>
        <source>New Scheduling</source>
        <translation>Neuer Zeitplan</translation>
    </message>
    <message>
        <source>Scheduling Time Settings</source>
        <translation>Zeiteinstellungen des Zeitplans</translation>
    </message>
    <message>
        <source>Do you want to save them to a scheduling file first?</source>
        <translation>Möchten Sie sie zuerst in einer Zeitplandatei speichern?</translation>
    </message>
    <message>
        <source>Scheduling '%1' is reset to its defaults: its playlist, times and location settings are lost.</source>
        <translation>Zeitplan „%1“ wird auf die Vorgaben zurückgesetzt: Playlist, Zeiten und Standort gehen verloren.</translation>
    </message>
    <message>
        <source>The settings of this scheduling will be replaced by those of the file.</source>
        <translation>Die Einstellungen dieses Zeitplans werden durch die der Datei ersetzt.</translation>
    </message>
    <message>
        <source>Times in computer time (%1)</source>
        <translation>Zeiten in Computerzeit (%1)</translation>
    </message>
    <message>
        <source>No country</source>
        <translation>Kein Land</translation>
    </message>
    <message>
        <source>No state</source>
        <translation>Kein Bundesland</translation>
    </message>
    <message>
        <source>No city</source>
        <translation>Keine Stadt</translation>
    </message>
</context>
<context>
    <name>SchedulingWindow</name>
    <message>
        <source>Scheduling</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Scheduling Name:</source>
        <translation>Zeitplanname:</translation>
    </message>
    <message>
        <source>Play From Scheduling</source>
        <translation>Nach Zeitplan abspielen</translation>
    </message>
    <message>
        <source>Scheduling Priority:</source>
        <translation>Zeitplanpriorität:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>New Scheduling 1</source>
        <translation>Neuer Zeitplan 1</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>Priorität festlegen</translation>
    </message>
    <message>
        <source>Playlist Preview</source>
        <translation>Playlist-Vorschau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete scheduling '%1' (Sched %2)?</source>
        <translation>Möchten Sie den Zeitplan „%1“ (Zeitplan %2) wirklich löschen?</translation>
    </message>
    <message>
        <source>Its playlist and time settings will be lost. The following schedulings will move up by one. This action cannot be undone.</source>
        <translation>Seine Playlist- und Zeiteinstellungen gehen verloren. Die folgenden Zeitpläne rücken um eins nach oben. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Sched %1</source>
        <translation>Zeitplan %1</translation>
    </message>
    <message>
        <source>Add scheduling</source>
        <translation>Zeitplan hinzufügen</translation>
    </message>
    <message>
        <source>Maximum 150 scheduling items</source>
        <translation>Höchstens 150 Zeitpläne</translation>
    </message>
    <message>
        <source>Priority Conflict</source>
        <translation>Prioritätskonflikt</translation>
    </message>
    <message>
        <source>The entered priority value conflicts with the priority of scheduling '%1'.
Would you like to change the existing priorities?</source>
        <translation>Die eingegebene Priorität kollidiert mit der Priorität des Zeitplans „%1“.
Sollen die vorhandenen Prioritäten geändert werden?</translation>
    </message>
    <message>
        <source>The two priorities will be swapped.</source>
        <translation>Die beiden Prioritäten werden getauscht.</translation>
    </message>
    <message>
        <source>In the playlist %1 these blocks show nothing until their files can be shown:</source>
        <translation>In der Playlist %1 zeigen diese Blöcke nichts, bis ihre Dateien gezeigt werden können:</translation>
    </message>
    <message>
        <source>The scheduled playlist %1 cannot be read</source>
        <translation>Die geplante Playlist %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1, so the outputs show the live scenes (scheduling "%2"). %3 File: %4</source>
        <translation>%1, daher zeigen die Ausgänge die Live-Szenen (Zeitplanung „%2“). %3 Datei: %4</translation>
    </message>
    <message>
        <source>Block %1 of the scheduled playlist %2 shows nothing</source>
        <translation>Block %1 der geplanten Playlist %2 zeigt nichts</translation>
    </message>
    <message>
        <source>Block %1 and %2 more of the scheduled playlist %3 show nothing</source>
        <translation>Block %1 und %2 weitere der geplanten Playlist %3 zeigen nichts</translation>
    </message>
    <message>
        <source>%1: %2. The rest plays on (scheduling "%3").</source>
        <translation>%1: %2. Der Rest läuft weiter (Zeitplanung „%3“).</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureRecorder</name>
    <message>
        <source>The desktop cannot be captured on Wayland; start the program in an X11 session (QT_QPA_PLATFORM=xcb).</source>
        <translation>Unter Wayland kann der Desktop nicht aufgenommen werden; starten Sie das Programm in einer X11-Sitzung (QT_QPA_PLATFORM=xcb).</translation>
    </message>
</context>
<context>
    <name>SimClusterModel</name>
    <message>
        <source>Load ≈ %1 · %2 A @ %3 V (peak %4)</source>
        <translation>Last ≈ %1 · %2 A bei %3 V (Spitze %4)</translation>
    </message>
    <message>
        <source>Data line: %1 px → max %2 fps</source>
        <translation>Datenleitung: %1 px → max. %2 fps</translation>
    </message>
</context>
<context>
    <name>SimulationExportDialog</name>
    <message>
        <source>Record Simulation</source>
        <translation>Simulation aufnehmen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Duration for each animation (hh:mm:ss)</source>
        <translation>Dauer je Animation (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Animate night cycle (17:00 -&gt; 04:00) during recording</source>
        <translation>Nachtzyklus (17:00 -&gt; 04:00) während der Aufnahme animieren</translation>
    </message>
    <message>
        <source>Total Recorded: %1</source>
        <translation>Insgesamt aufgenommen: %1</translation>
    </message>
    <message>
        <source>Cancel / Abort</source>
        <translation>Abbrechen / Verwerfen</translation>
    </message>
    <message>
        <source>Record Animation</source>
        <translation>Animation aufnehmen</translation>
    </message>
    <message>
        <source>Save and Finish</source>
        <translation>Speichern und beenden</translation>
    </message>
    <message>
        <source>Save Video</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
    <message>
        <source>Abort Recording</source>
        <translation>Aufnahme abbrechen</translation>
    </message>
    <message>
        <source>Recording is currently in progress. Abort this clip?</source>
        <translation>Die Aufnahme läuft gerade. Diesen Clip abbrechen?</translation>
    </message>
    <message>
        <source>Cancel Session</source>
        <translation>Sitzung abbrechen</translation>
    </message>
    <message>
        <source>Cancel the entire recording session? All recorded clips will be lost.</source>
        <translation>Die gesamte Aufnahmesitzung abbrechen? Alle aufgenommenen Clips gehen verloren.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Aufnahme läuft …</translation>
    </message>
    <message>
        <source>Record Clip</source>
        <translation>Clip aufnehmen</translation>
    </message>
</context>
<context>
    <name>SimulationExportSession</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found!</source>
        <translation>ffmpeg nicht gefunden!</translation>
    </message>
    <message>
        <source>Failed to start ffmpeg encoder.</source>
        <translation>Der ffmpeg-Encoder konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>The selected MP3 file was not found. Select another file or clear the selection.</source>
        <translation>Die gewählte MP3-Datei wurde nicht gefunden. Wählen Sie eine andere Datei oder leeren Sie die Auswahl.</translation>
    </message>
    <message>
        <source>Failed to start recording engine.</source>
        <translation>Die Aufnahme-Engine konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>The video could not be encoded. Check the selected MP3 file and try again.</source>
        <translation>Das Video konnte nicht kodiert werden. Prüfen Sie die gewählte MP3-Datei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Recording saved successfully!
%1</source>
        <translation>Aufnahme gespeichert!
%1</translation>
    </message>
    <message>
        <source>Failed to save video to destination.</source>
        <translation>Das Video konnte nicht am Ziel gespeichert werden.</translation>
    </message>
    <message>
        <source>Temporary recording file not found.</source>
        <translation>Temporäre Aufnahmedatei nicht gefunden.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The recording is not lost: save it somewhere else, or keep it for later in the program's folder.</source>
        <translation>Die Aufnahme ist nicht verloren: Speichern Sie sie an einem anderen Ort, oder bewahren Sie sie für später im Ordner des Programms auf.</translation>
    </message>
    <message>
        <source>Save Elsewhere...</source>
        <translation>Anderswo speichern …</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>Für später aufbewahren</translation>
    </message>
    <message>
        <source>Recording Kept</source>
        <translation>Aufnahme aufbewahrt</translation>
    </message>
    <message>
        <source>The recording was kept here:
%1</source>
        <translation>Die Aufnahme wurde hier aufbewahrt:
%1</translation>
    </message>
    <message>
        <source>The recording could not be moved to a safe place. Copy it elsewhere before you record again, which clears this file:
%1</source>
        <translation>Die Aufnahme konnte nicht an einen sicheren Ort verschoben werden. Kopieren Sie sie an einen anderen Ort, bevor Sie erneut aufnehmen, denn dabei wird diese Datei gelöscht:
%1</translation>
    </message>
    <message>
        <source>Recording Not Kept</source>
        <translation>Aufnahme nicht aufbewahrt</translation>
    </message>
    <message>
        <source>Clip recording aborted. The video keeps what was recorded so far (%1).</source>
        <translation>Clip-Aufnahme abgebrochen. Das Video behält, was bisher aufgenommen wurde (%1).</translation>
    </message>
    <message>
        <source>Clip recording aborted. Nothing has been recorded yet.</source>
        <translation>Clip-Aufnahme abgebrochen. Es wurde noch nichts aufgenommen.</translation>
    </message>
</context>
<context>
    <name>SimulationWindow</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Record / Export</source>
        <translation>Aufnahme / Export</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Realistic (New)</source>
        <translation>Realistisch (neu)</translation>
    </message>
    <message>
        <source>Classic (Legacy)</source>
        <translation>Klassisch (alt)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Simulation Guide</source>
        <translation>Simulationsanleitung</translation>
    </message>
    <message>
        <source>CLUSTER BEING EDITED</source>
        <translation>BEARBEITETER CLUSTER</translation>
    </message>
    <message>
        <source>All Clusters  (edit together)</source>
        <translation>Alle Cluster  (gemeinsam bearbeiten)</translation>
    </message>
    <message>
        <source>Copy this fixture to all clusters</source>
        <translation>Dieses Fixture auf alle Cluster kopieren</translation>
    </message>
    <message>
        <source>LED FIXTURE</source>
        <translation>LED-FIXTURE</translation>
    </message>
    <message>
        <source>Library…</source>
        <translation>Bibliothek …</translation>
    </message>
    <message>
        <source>Pick the fixture or pixel IC used on site</source>
        <translation>Das vor Ort verwendete Fixture oder Pixel-IC wählen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore the selected fixture's parameters</source>
        <translation>Die Parameter des gewählten Fixtures wiederherstellen</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Save the current parameters as a custom fixture</source>
        <translation>Die aktuellen Parameter als eigenes Fixture speichern</translation>
    </message>
    <message>
        <source>Fixture settings below apply only to "%1"  ·  %2</source>
        <translation>Die folgenden Fixture-Einstellungen gelten nur für „%1“  ·  %2</translation>
    </message>
    <message>
        <source>Fixture settings below apply to all %1 clusters.</source>
        <translation>Die folgenden Fixture-Einstellungen gelten für alle %1 Cluster.</translation>
    </message>
    <message>
        <source>  (modified)</source>
        <translation>  (geändert)</translation>
    </message>
    <message>
        <source>PWM %1 Hz</source>
        <translation>PWM %1 Hz</translation>
    </message>
    <message>
        <source>Patch %1 channel drives this emitter</source>
        <translation>Der Patch-Kanal %1 steuert diesen Emitter</translation>
    </message>
    <message>
        <source>Wall illuminance at full white, along the beam: 1 m ≈ %1 lx · 3 m ≈ %2 lx · 6 m ≈ %3 lx</source>
        <translation>Wandbeleuchtungsstärke bei vollem Weiß, entlang des Strahls: 1 m ≈ %1 lx · 3 m ≈ %2 lx · 6 m ≈ %3 lx</translation>
    </message>
    <message>
        <source>Save Custom Fixture</source>
        <translation>Eigenes Fixture speichern</translation>
    </message>
    <message>
        <source>Name of the fixture as used on site:</source>
        <translation>Name des Fixtures, wie es vor Ort verwendet wird:</translation>
    </message>
    <message>
        <source>Based on %1</source>
        <translation>Basiert auf %1</translation>
    </message>
    <message>
        <source>The simulation guide is missing from this build.</source>
        <translation>Die Simulationsanleitung fehlt in diesem Build.</translation>
    </message>
    <message>
        <source>The guide could not be written to:
%1</source>
        <translation>Die Anleitung konnte nicht geschrieben werden nach:
%1</translation>
    </message>
    <message>
        <source>No PDF viewer could open the guide. It is saved here:
%1</source>
        <translation>Kein PDF-Betrachter konnte die Anleitung öffnen. Sie ist hier gespeichert:
%1</translation>
    </message>
    <message>
        <source>LED Simulation</source>
        <translation>LED-Simulation</translation>
    </message>
    <message>
        <source>Render: 0.00 ms</source>
        <translation>Rendern: 0.00 ms</translation>
    </message>
    <message>
        <source>Render: %1 ms</source>
        <translation>Rendern: %1 ms</translation>
    </message>
    <message>
        <source>EMITTERS &amp; DRIVER</source>
        <translation>EMITTER &amp; TREIBER</translation>
    </message>
    <message>
        <source>W Chip CCT</source>
        <translation>W-Chip-Farbtemperatur</translation>
    </message>
    <message>
        <source>CW Chip CCT</source>
        <translation>CW-Chip-Farbtemperatur</translation>
    </message>
    <message>
        <source>WW Chip CCT</source>
        <translation>WW-Chip-Farbtemperatur</translation>
    </message>
    <message>
        <source>3-ch Personality White</source>
        <translation>Weiß im 3-Kanal-Modus</translation>
    </message>
    <message>
        <source>DMX → Light Curve (γ)</source>
        <translation>DMX → Lichtkurve (γ)</translation>
    </message>
    <message>
        <source>Grayscale Depth</source>
        <translation>Graustufentiefe</translation>
    </message>
    <message>
        <source>OPTICS</source>
        <translation>OPTIK</translation>
    </message>
    <message>
        <source>LED Type</source>
        <translation>LED-Typ</translation>
    </message>
    <message>
        <source>Optical Mode</source>
        <translation>Optikmodus</translation>
    </message>
    <message>
        <source>Smooth Effect</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Diffuser / Cover</source>
        <translation>Diffusor / Abdeckung</translation>
    </message>
    <message>
        <source>LED Chips per Pixel</source>
        <translation>LED-Chips pro Pixel</translation>
    </message>
    <message>
        <source>Pixel Pitch</source>
        <translation>Pixelabstand</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Leuchtdichte</translation>
    </message>
    <message>
        <source>Luminous Flux / Pixel</source>
        <translation>Lichtstrom / Pixel</translation>
    </message>
    <message>
        <source>Beam Angle H</source>
        <translation>Abstrahlwinkel H</translation>
    </message>
    <message>
        <source>Beam Angle V</source>
        <translation>Abstrahlwinkel V</translation>
    </message>
    <message>
        <source>Beam Edge (field / beam)</source>
        <translation>Strahlrand (Feld / Strahl)</translation>
    </message>
    <message>
        <source>Wall Setback</source>
        <translation>Wandabstand</translation>
    </message>
    <message>
        <source>Tilt towards Wall</source>
        <translation>Neigung zur Wand</translation>
    </message>
    <message>
        <source>Aim Direction</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Diffuser Transm.</source>
        <translation>Diffusor-Transm.</translation>
    </message>
    <message>
        <source>Visual Core Size</source>
        <translation>Sichtbare Kerngröße</translation>
    </message>
    <message>
        <source>Halo Spread</source>
        <translation>Halo-Ausbreitung</translation>
    </message>
    <message>
        <source>Light Uniformity</source>
        <translation>Lichtgleichmäßigkeit</translation>
    </message>
    <message>
        <source>ELECTRICAL &amp; ENVIRONMENT</source>
        <translation>ELEKTRIK &amp; UMGEBUNG</translation>
    </message>
    <message>
        <source>Power Feed</source>
        <translation>Einspeisung</translation>
    </message>
    <message>
        <source>Simulate data line refresh limit</source>
        <translation>Bildwiederholgrenze der Datenleitung simulieren</translation>
    </message>
    <message>
        <source>Ambient Temp (°C)</source>
        <translation>Umgebungstemp. (°C)</translation>
    </message>
    <message>
        <source>Operating Age</source>
        <translation>Betriebsalter</translation>
    </message>
    <message>
        <source>Chip-to-chip Deviation</source>
        <translation>Abweichung von Chip zu Chip</translation>
    </message>
    <message>
        <source>Surface Dirt</source>
        <translation>Oberflächenschmutz</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>KAMERA</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Camera White Balance</source>
        <translation>Kamera-Weißabgleich</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>Kameraverschluss</translation>
    </message>
    <message>
        <source>Highlight Bleach</source>
        <translation>Lichter ausbleichen</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bloom / Atmos</source>
        <translation>Bloom / Atmosphäre</translation>
    </message>
    <message>
        <source>Diffraction Glare</source>
        <translation>Beugungsblendung</translation>
    </message>
    <message>
        <source>Sensor Noise</source>
        <translation>Sensorrauschen</translation>
    </message>
    <message>
        <source>Chromatic Aberr.</source>
        <translation>Chromat. Aberration</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignettierung</translation>
    </message>
    <message>
        <source>Lens Distortion</source>
        <translation>Objektivverzeichnung</translation>
    </message>
    <message>
        <source>Persistence</source>
        <translation>Nachleuchten</translation>
    </message>
    <message>
        <source>Off (white chip dark)</source>
        <translation>Aus (weißer Chip dunkel)</translation>
    </message>
    <message>
        <source>Min RGB (Smart White)</source>
        <translation>Min. RGB (Smart White)</translation>
    </message>
    <message>
        <source>Energy swap (RGB → W)</source>
        <translation>Energietausch (RGB → W)</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>Luma</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>8-bit (256 steps)</source>
        <translation>8 Bit (256 Stufen)</translation>
    </message>
    <message>
        <source>12-bit (4,096 steps)</source>
        <translation>12 Bit (4.096 Stufen)</translation>
    </message>
    <message>
        <source>16-bit (65,536 steps)</source>
        <translation>16 Bit (65.536 Stufen)</translation>
    </message>
    <message>
        <source>Dot (Radial)</source>
        <translation>Punkt (radial)</translation>
    </message>
    <message>
        <source>Linear (Rectangular)</source>
        <translation>Linear (rechteckig)</translation>
    </message>
    <message>
        <source>Direct view (emissive)</source>
        <translation>Direktsicht (emittierend)</translation>
    </message>
    <message>
        <source>Wash / graze (lights the facade)</source>
        <translation>Wash / Streiflicht (beleuchtet die Fassade)</translation>
    </message>
    <message>
        <source>Hybrid (both)</source>
        <translation>Hybrid (beides)</translation>
    </message>
    <message>
        <source>Classic (legacy look)</source>
        <translation>Klassisch (bisheriges Aussehen)</translation>
    </message>
    <message>
        <source>Clear / direct view</source>
        <translation>Klar / Direktsicht</translation>
    </message>
    <message>
        <source>Optic lens</source>
        <translation>Optische Linse</translation>
    </message>
    <message>
        <source>Flat opal</source>
        <translation>Flach opal</translation>
    </message>
    <message>
        <source>Square diffuser</source>
        <translation>Quadratischer Diffusor</translation>
    </message>
    <message>
        <source>Radius diffuser</source>
        <translation>Gerundeter Diffusor</translation>
    </message>
    <message>
        <source>Round dome / neon</source>
        <translation>Runde Kuppel / Neon</translation>
    </message>
    <message>
        <source>Single feed (start of run)</source>
        <translation>Einseitige Einspeisung (Anfang des Strangs)</translation>
    </message>
    <message>
        <source>Fed from both ends</source>
        <translation>Von beiden Enden gespeist</translation>
    </message>
    <message>
        <source>Power injected (no drop)</source>
        <translation>Stromeinspeisung (kein Abfall)</translation>
    </message>
    <message>
        <source>Colour temperature of the fixture's white chip. The patch's W channel (computed with the project's White Channel settings, exactly like the DMX output) is rendered with this chip.</source>
        <translation>Farbtemperatur des weißen Chips der Leuchte. Der W-Kanal des Patches (mit den Weißkanal-Einstellungen des Projekts berechnet, genau wie die DMX-Ausgabe) wird mit diesem Chip dargestellt.</translation>
    </message>
    <message>
        <source>Cool white chip of a Dynamic White / RGBCCT fixture, driven by the patch's CW channel.</source>
        <translation>Kaltweißer Chip einer Dynamic-White-/RGBCCT-Leuchte, angesteuert vom CW-Kanal des Patches.</translation>
    </message>
    <message>
        <source>Warm white chip of a Dynamic White / RGBCCT fixture, driven by the patch's WW channel.</source>
        <translation>Warmweißer Chip einer Dynamic-White-/RGBCCT-Leuchte, angesteuert vom WW-Kanal des Patches.</translation>
    </message>
    <message>
        <source>Used only for LEDs that the patch drives with R, G, B alone: how the fixture's own processor derives its W chip (e.g. Veyra Sword 3-ch Smart White, or another maker's automatic white).</source>
        <translation>Nur für LEDs, die der Patch allein mit R, G, B ansteuert: wie der eigene Prozessor der Leuchte ihren W-Chip ableitet (z. B. Veyra Sword 3-Kanal Smart White oder das automatische Weiß eines anderen Herstellers).</translation>
    </message>
    <message>
        <source>Dimming curve of the driver IC / fixture: light = (DMX/255)^γ. 1.0 = linear PWM IC driven directly (WS2811, WS2812B, SK6812 without controller gamma) - mid tones look washed out on site. 2.2 = internal or controller gamma (TM512AC, 16-bit fixtures).</source>
        <translation>Dimmkurve des Treiber-ICs / der Leuchte: Licht = (DMX/255)^γ. 1,0 = linearer, direkt angesteuerter PWM-IC (WS2811, WS2812B, SK6812 ohne Controller-Gamma) – Mitteltöne wirken vor Ort ausgewaschen. 2,2 = internes oder Controller-Gamma (TM512AC, 16-Bit-Leuchten).</translation>
    </message>
    <message>
        <source>Output resolution of the driver IC. With a gamma curve, 8-bit ICs crush and step the lowest levels during slow fades; 12/16-bit ICs dim smoothly.</source>
        <translation>Ausgabeauflösung des Treiber-ICs. Mit einer Gammakurve verschlucken 8-Bit-ICs die niedrigsten Stufen bei langsamen Überblendungen und zeigen Treppen; 12-/16-Bit-ICs dimmen gleichmäßig.</translation>
    </message>
    <message>
        <source>Point source (dot, node, flood) or continuous linear source (tube, strip, neon).</source>
        <translation>Punktquelle (Dot, Node, Fluter) oder durchgehende lineare Quelle (Röhre, Streifen, Neon).</translation>
    </message>
    <message>
        <source>Direct view: the camera sees the diffuser (media facades, contour). Wash / graze: the camera sees the light on the wall; the beam, setback and photo of the facade decide the result.</source>
        <translation>Direktsicht: Die Kamera sieht den Diffusor (Medienfassaden, Kontur). Wash / Streiflicht: Die Kamera sieht das Licht auf der Wand; Strahl, Wandabstand und das Foto der Fassade bestimmen das Ergebnis.</translation>
    </message>
    <message>
        <source>Softens wash / graze light distribution and its fade into empty areas. Surface colour and texture come from the facade photo. Higher values give a gentler falloff.</source>
        <translation>Macht die Lichtverteilung von Wash / Streiflicht und ihren Auslauf in leere Bereiche weicher. Farbe und Struktur der Oberfläche kommen vom Fassadenfoto. Höhere Werte ergeben einen sanfteren Abfall.</translation>
    </message>
    <message>
        <source>Clear covers show the individual chips as sharp points with strong lens flare; opal and round covers merge them into a homogeneous neon line with a wide soft glow.</source>
        <translation>Klare Abdeckungen zeigen die einzelnen Chips als scharfe Punkte mit starken Linsenreflexen; opale und runde Abdeckungen verschmelzen sie zu einer gleichmäßigen Neonlinie mit breitem, weichem Schein.</translation>
    </message>
    <message>
        <source>Physical chips inside one addressable pixel (e.g. Veyra Sword Tube 100x4 = 4, 24 V WS2814 = 6). Visible as separate points behind clear covers.</source>
        <translation>Physische Chips in einem adressierbaren Pixel (z. B. Veyra Sword Tube 100x4 = 4, 24 V WS2814 = 6). Hinter klaren Abdeckungen als getrennte Punkte sichtbar.</translation>
    </message>
    <message>
        <source>Distance between pixel centres. Also sets the real-world scale of wash / graze light on the facade and the run length for voltage drop. 0 = unknown (100 mm).</source>
        <translation>Abstand der Pixelmitten. Legt auch den realen Maßstab des Wash-/Streiflichts auf der Fassade und die Stranglänge für den Spannungsabfall fest. 0 = unbekannt (100 mm).</translation>
    </message>
    <message>
        <source>Direct-view luminance of one pixel at full white (cd/m², nits). 5000 nits = the classic simulation's 10 W look. Media facades need 1000-2000 nits for daylight visibility.</source>
        <translation>Leuchtdichte eines Pixels in Direktsicht bei vollem Weiß (cd/m², Nits). 5000 Nits = das 10-W-Aussehen der klassischen Simulation. Medienfassaden brauchen 1000–2000 Nits, um bei Tageslicht sichtbar zu sein.</translation>
    </message>
    <message>
        <source>Total light of one pixel at full white. With the beam angles it sets the peak intensity and the illuminance on the wall (inverse-square law).</source>
        <translation>Gesamtlicht eines Pixels bei vollem Weiß. Zusammen mit den Abstrahlwinkeln legt es die Spitzenlichtstärke und die Beleuchtungsstärke auf der Wand fest (quadratisches Abstandsgesetz).</translation>
    </message>
    <message>
        <source>Horizontal 50 % beam angle (across the aim direction).</source>
        <translation>Horizontaler 50-%-Abstrahlwinkel (quer zur Ausrichtung).</translation>
    </message>
    <message>
        <source>Vertical 50 % beam angle (along the aim direction). 10° × 60° = typical grazer.</source>
        <translation>Vertikaler 50-%-Abstrahlwinkel (entlang der Ausrichtung). 10° × 60° = typischer Streiflichtstrahler.</translation>
    </message>
    <message>
        <source>Ratio of the 10 % field angle to the 50 % beam angle. Small = sharp spot edge, large = soft volume fill.</source>
        <translation>Verhältnis des 10-%-Feldwinkels zum 50-%-Abstrahlwinkel. Klein = scharfer Spotrand, groß = weiche Flächenfüllung.</translation>
    </message>
    <message>
        <source>Distance of the optical axis from the facade. Grazers 50-300 mm, washers 0.5-1.5 m, floods many metres.</source>
        <translation>Abstand der optischen Achse von der Fassade. Streiflichtstrahler 50–300 mm, Wandfluter 0,5–1,5 m, Fluter viele Meter.</translation>
    </message>
    <message>
        <source>Angle between the beam axis and the wall plane (mounting + internal optic tilt, e.g. 5° for the VerUzez graze lens). 90° = aimed straight at the wall.</source>
        <translation>Winkel zwischen Strahlachse und Wandebene (Montage plus Neigung der eingebauten Optik, z. B. 5° bei der VerUzez-Streiflichtlinse). 90° = direkt auf die Wand gerichtet.</translation>
    </message>
    <message>
        <source>Direction of the light on the image: 0° up (fixture at the base), 180° down (fixture at the parapet), 90° / 270° sideways.</source>
        <translation>Richtung des Lichts im Bild: 0° nach oben (Leuchte am Fuß), 180° nach unten (Leuchte an der Attika), 90° / 270° seitlich.</translation>
    </message>
    <message>
        <source>Share of the light the diffuser spreads into the soft glow around the core.</source>
        <translation>Anteil des Lichts, den der Diffusor in den weichen Schein um den Kern verteilt.</translation>
    </message>
    <message>
        <source>Visual scale of the bare LED chip inside the physical diffuser.</source>
        <translation>Sichtbare Größe des nackten LED-Chips im physischen Diffusor.</translation>
    </message>
    <message>
        <source>Physical halo radius in scene units. Identical for every LED and independent of Core Size, matching the classic simulation's uniform glow.</source>
        <translation>Physischer Halo-Radius in Szeneneinheiten. Für jede LED gleich und unabhängig von der Kerngröße, passend zum gleichmäßigen Schein der klassischen Simulation.</translation>
    </message>
    <message>
        <source>100% = every LED emits with the same reference footprint (homogeneous, classic behaviour). 0% = each LED scales with its own patch geometry.</source>
        <translation>100 % = jede LED strahlt mit derselben Referenzfläche (gleichmäßig, klassisches Verhalten). 0 % = jede LED skaliert mit ihrer eigenen Patch-Geometrie.</translation>
    </message>
    <message>
        <source>Constant-voltage strips lose voltage along the run. Blue and green chips (Vf ≈ 3.1 V) fade before red (Vf ≈ 2 V), so white turns orange at the far end. Each patch fixture is treated as one run.</source>
        <translation>Konstantspannungsstreifen verlieren entlang des Strangs Spannung. Blaue und grüne Chips (Vf ≈ 3,1 V) werden vor den roten (Vf ≈ 2 V) dunkler, sodass Weiß am fernen Ende orange wird. Jede Patch-Leuchte gilt als ein Strang.</translation>
    </message>
    <message>
        <source>Holds frames at the maximum refresh rate of the longest SPI pixel chain: FPS = 1 / (N · bits / data rate + reset). Shows the stutter you would see on site.</source>
        <translation>Hält die Frames bei der höchsten Bildwiederholrate der längsten SPI-Pixelkette: FPS = 1 / (N · Bits / Datenrate + Reset). Zeigt das Ruckeln, das Sie vor Ort sehen würden.</translation>
    </message>
    <message>
        <source>Red and amber (AlInGaP) chips lose far more light with heat than green and blue (InGaN): hot nights shift colours towards cyan, cold nights towards red. Above the fixture's rated Ta it throttles.</source>
        <translation>Rote und amberfarbene (AlInGaP) Chips verlieren bei Wärme weit mehr Licht als grüne und blaue (InGaN): Heiße Nächte verschieben die Farben zu Cyan, kalte zu Rot. Oberhalb der Nenn-Ta der Leuchte regelt sie ab.</translation>
    </message>
    <message>
        <source>Lumen maintenance: output falls to 70 % at the fixture's L70 lifetime.</source>
        <translation>Lichtstromerhalt: Die Leistung fällt bei der L70-Lebensdauer der Leuchte auf 70 %.</translation>
    </message>
    <message>
        <source>Brightness and colour tolerance between individual LED chips (P31), fixed per LED. Uncalibrated strips vary by 3-5 %, calibrated fixtures by about 0.5 %. Set 0 to make every LED identical.</source>
        <translation>Helligkeits- und Farbtoleranz zwischen einzelnen LED-Chips (P31), je LED fest. Unkalibrierte Streifen weichen um 3–5 % ab, kalibrierte Leuchten um etwa 0,5 %. 0 macht alle LEDs gleich.</translation>
    </message>
    <message>
        <source>Amount of light-blocking dirt or scratches on the diffuser surface.</source>
        <translation>Menge an lichtblockierendem Schmutz oder Kratzern auf der Diffusoroberfläche.</translation>
    </message>
    <message>
        <source>Global camera exposure multiplier for the ACES tonemapper.</source>
        <translation>Globaler Belichtungsfaktor der Kamera für den ACES-Tonemapper.</translation>
    </message>
    <message>
        <source>Colour temperature of the image. 6500 K = neutral daylight. Raising the value cools the image gradually towards blue; lowering it warms the image towards orange.</source>
        <translation>Farbtemperatur des Bildes. 6500 K = neutrales Tageslicht. Ein höherer Wert kühlt das Bild allmählich zu Blau hin ab; ein niedrigerer wärmt es zu Orange hin.</translation>
    </message>
    <message>
        <source>0 = human eye. With a shutter time, low PWM refresh rates (WS2812B 400 Hz) show rolling bands on camera, while 16 kHz ICs stay clean.</source>
        <translation>0 = menschliches Auge. Mit einer Verschlusszeit zeigen niedrige PWM-Frequenzen (WS2812B 400 Hz) wandernde Streifen auf der Kamera, während 16-kHz-ICs sauber bleiben.</translation>
    </message>
    <message>
        <source>How much over-exposed cores burn out to white. 0% keeps the original animation hue intact even at high luminance.</source>
        <translation>Wie stark überbelichtete Kerne zu Weiß ausbrennen. 0 % bewahrt den ursprünglichen Farbton der Animation auch bei hoher Leuchtdichte.</translation>
    </message>
    <message>
        <source>Artificial darkening level of the background image.</source>
        <translation>Künstliche Abdunklung des Hintergrundbildes.</translation>
    </message>
    <message>
        <source>Display gamma correction (2.2 is standard for linear sRGB).</source>
        <translation>Gammakorrektur der Anzeige (2,2 ist Standard für lineares sRGB).</translation>
    </message>
    <message>
        <source>Intensity of the HDR light scattering and environmental lens flare.</source>
        <translation>Stärke der HDR-Lichtstreuung und der Linsenreflexe der Umgebung.</translation>
    </message>
    <message>
        <source>Intensity of directional light streaks caused by lens diffraction. Stronger for clear covers.</source>
        <translation>Stärke gerichteter Lichtstreifen durch Beugung am Objektiv. Bei klaren Abdeckungen stärker.</translation>
    </message>
    <message>
        <source>Signed, shadow-weighted sensor grain.</source>
        <translation>Vorzeichenbehaftetes, in den Schatten gewichtetes Sensorkorn.</translation>
    </message>
    <message>
        <source>Color fringing effect at the edges of the camera lens.</source>
        <translation>Farbsäume an den Rändern des Kameraobjektivs.</translation>
    </message>
    <message>
        <source>Darkening of the image corners simulating lens light falloff.</source>
        <translation>Abdunklung der Bildecken, die den Lichtabfall des Objektivs nachbildet.</translation>
    </message>
    <message>
        <source>Barrel/pincushion distortion of the camera lens.</source>
        <translation>Tonnen-/Kissenverzeichnung des Kameraobjektivs.</translation>
    </message>
    <message>
        <source>Phosphor/retinal persistence trail for moving light sources.</source>
        <translation>Nachleuchtspur von Phosphor bzw. Netzhaut bei bewegten Lichtquellen.</translation>
    </message>
    <message>
        <source>%1   (%2 LED)</source>
        <translation>%1   (%2 LEDs)</translation>
    </message>
    <message>
        <source>Could not save the fixture:
%1</source>
        <translation>Das Fixture konnte nicht gespeichert werden:
%1</translation>
    </message>
</context>
<context>
    <name>SimulationWindowLegacy</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Record / Export</source>
        <translation>Aufnahme / Export</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Realistic (New)</source>
        <translation>Realistisch (neu)</translation>
    </message>
    <message>
        <source>Classic (Legacy)</source>
        <translation>Klassisch (alt)</translation>
    </message>
    <message>
        <source>LED Simulation</source>
        <translation>LED-Simulation</translation>
    </message>
    <message>
        <source>Render: 0.00 ms</source>
        <translation>Rendern: 0.00 ms</translation>
    </message>
    <message>
        <source>Render: %1 ms</source>
        <translation>Rendern: %1 ms</translation>
    </message>
    <message>
        <source>Bloom / Atmos</source>
        <translation>Bloom / Atmosphäre</translation>
    </message>
    <message>
        <source>Luminous Power</source>
        <translation>Lichtleistung</translation>
    </message>
    <message>
        <source>Core Size</source>
        <translation>Kerngröße</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Diffraction Glare</source>
        <translation>Beugungsblendung</translation>
    </message>
    <message>
        <source>Chromatic Aberr.</source>
        <translation>Chromat. Aberration</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignettierung</translation>
    </message>
    <message>
        <source>Lens Distortion</source>
        <translation>Objektivverzeichnung</translation>
    </message>
    <message>
        <source>Scanlines</source>
        <translation>Scanlines</translation>
    </message>
    <message>
        <source>Color Temp (Kelvin)</source>
        <translation>Farbtemp. (Kelvin)</translation>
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
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Audio
Connection</source>
        <translation>Audio-
verbindung</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
</context>
<context>
    <name>Startup::AutoStartCopy</name>
    <message>
        <source>The copy could not be written.</source>
        <translation>Die Kopie konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>StoredNames</name>
    <message>
        <source>New Scheduling %1</source>
        <translation>Neuer Zeitplan %1</translation>
    </message>
    <message>
        <source> (Auto-saved)</source>
        <translation> (automatisch gespeichert)</translation>
    </message>
    <message>
        <source> (Auto Spill)</source>
        <translation> (Auto-Überlauf)</translation>
    </message>
    <message>
        <source>New Corvane</source>
        <translation>Neue Corvane</translation>
    </message>
    <message>
        <source>New Fixture</source>
        <translation>Neues Fixture</translation>
    </message>
    <message>
        <source> (Custom)</source>
        <translation> (angepasst)</translation>
    </message>
    <message>
        <source> - overflow</source>
        <translation> - Überlauf</translation>
    </message>
</context>
<context>
    <name>SunHints</name>
    <message>
        <source>No city is set, so there is no sunrise or sunset to follow: this side keeps its stored time, %1. Choose a city in the time settings.</source>
        <translation>Es ist keine Stadt gewählt, also gibt es keinen Sonnenaufgang und keinen Sonnenuntergang, nach dem sich der Zeitplan richten kann: Diese Seite behält ihre gespeicherte Zeit, %1. Wählen Sie in den Zeiteinstellungen eine Stadt.</translation>
    </message>
    <message>
        <source>%1, no city set</source>
        <translation>%1, keine Stadt</translation>
    </message>
    <message>
        <source>%1, midnight sun</source>
        <translation>%1, Mitternachtssonne</translation>
    </message>
    <message>
        <source>%1, polar night</source>
        <translation>%1, Polarnacht</translation>
    </message>
    <message>
        <source>so the slot plays the whole day</source>
        <translation>also spielt der Zeitplan den ganzen Tag</translation>
    </message>
    <message>
        <source>so the slot does not play that day</source>
        <translation>also spielt der Zeitplan an diesem Tag nicht</translation>
    </message>
    <message>
        <source>so the slot plays from midnight</source>
        <translation>also spielt der Zeitplan ab Mitternacht</translation>
    </message>
    <message>
        <source>so the slot plays to the end of the day</source>
        <translation>also spielt der Zeitplan bis zum Ende des Tages</translation>
    </message>
    <message>
        <source>Midnight sun in %1 on %2: the sun neither rises nor sets, %3.</source>
        <translation>Mitternachtssonne in %1 am %2: Die Sonne geht weder auf noch unter, %3.</translation>
    </message>
    <message>
        <source>Polar night in %1 on %2: the sun neither rises nor sets, %3.</source>
        <translation>Polarnacht in %1 am %2: Die Sonne geht weder auf noch unter, %3.</translation>
    </message>
    <message>
        <source>%1, midnight sun: all day</source>
        <translation>%1, Mitternachtssonne: ganztägig</translation>
    </message>
    <message>
        <source>%1, midnight sun: skipped</source>
        <translation>%1, Mitternachtssonne: entfällt</translation>
    </message>
    <message>
        <source>%1, polar night: all day</source>
        <translation>%1, Polarnacht: ganztägig</translation>
    </message>
    <message>
        <source>%1, polar night: skipped</source>
        <translation>%1, Polarnacht: entfällt</translation>
    </message>
    <message>
        <source>polar night</source>
        <translation>Polarnacht</translation>
    </message>
    <message>
        <source>midnight sun</source>
        <translation>Mitternachtssonne</translation>
    </message>
    <message>
        <source>Does not play from %1 to %2 (%3 days, %4).</source>
        <translation>Spielt nicht vom %1 bis %2 (%3 Tage, %4).</translation>
    </message>
    <message>
        <source>Plays the whole day from %1 to %2 (%3 days, %4).</source>
        <translation>Spielt ganztägig vom %1 bis %2 (%3 Tage, %4).</translation>
    </message>
    <message>
        <source>%1, skipped on %2 days</source>
        <translation>%1, entfällt an %2 Tagen</translation>
    </message>
</context>
<context>
    <name>TimelineBlockItem</name>
    <message>
        <source>Target Group: %1</source>
        <translation>Zielgruppe: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Set Target Group...</source>
        <translation>Zielgruppe festlegen...</translation>
    </message>
    <message>
        <source>Remove Intro Effect (%1)</source>
        <translation>Intro-Effekt entfernen (%1)</translation>
    </message>
    <message>
        <source>Remove Outro Effect (%1)</source>
        <translation>Outro-Effekt entfernen (%1)</translation>
    </message>
    <message>
        <source>Remove Transition to Next (%1)</source>
        <translation>Übergang zum nächsten entfernen (%1)</translation>
    </message>
    <message>
        <source>Remove Transition from Previous (%1)</source>
        <translation>Übergang vom vorherigen entfernen (%1)</translation>
    </message>
    <message>
        <source>Delete Block</source>
        <translation>Block löschen</translation>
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
        <translation>+ Neue Ebene hinzufügen</translation>
    </message>
</context>
<context>
    <name>UnansweringNodesNotice</name>
    <message>
        <source>Not sent, no answer from %1.</source>
        <translation>Nicht gesendet, keine Antwort von %1.</translation>
    </message>
    <message>
        <source>Not sent: %1 nodes do not answer (%2 universes).</source>
        <translation>Nicht gesendet: %1 Nodes antworten nicht (%2 Universes).</translation>
    </message>
    <message>
        <source>A node does not answer when it has not answered the polls for 30 s, or when its address does not answer at all. Its universes go out again as soon as it answers; the other nodes are sent to as always. A node that never answers polls can be added by hand in the Device Manager.</source>
        <translation>Ein Node antwortet nicht, wenn er 30 s lang nicht auf die Abfragen geantwortet hat oder seine Adresse gar nicht antwortet. Seine Universes werden wieder gesendet, sobald er antwortet; die anderen Nodes werden wie immer beliefert. Ein Node, der nie auf Abfragen antwortet, kann im Geräte-Manager von Hand hinzugefügt werden.</translation>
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
        <translation>Ziel-IP:</translation>
    </message>
    <message>
        <source>BroadCast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>-----------------</source>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Manual IP:</source>
        <translation>Manuelle IP:</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>By Port</source>
        <translation>Nach Port</translation>
    </message>
    <message>
        <source>By Universe </source>
        <translation>Nach Universe </translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>Port-Nr.:</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universe</translation>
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
        <translation>Kein Corvane gewählt</translation>
    </message>
    <message>
        <source>Port No</source>
        <translation>Port-Nr.</translation>
    </message>
    <message>
        <source>SubNet</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Invalid IP format!</source>
        <translation>Ungültiges IP-Format!</translation>
    </message>
</context>
<context>
    <name>UnreachedNodes</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>no answer to the polls for 30 s; sent again once it answers</source>
        <translation>seit 30 s keine Antwort auf die Abfragen; wird wieder gesendet, sobald er antwortet</translation>
    </message>
    <message>
        <source>its address does not answer; tried again now and then</source>
        <translation>seine Adresse antwortet nicht; wird ab und zu erneut versucht</translation>
    </message>
    <message>
        <source>%1 and %2 more nodes</source>
        <translation>%1 und %2 weitere Nodes</translation>
    </message>
    <message>
        <source>%1: %2 - %3</source>
        <translation>%1: %2 - %3</translation>
    </message>
    <message>
        <source>and %1 more nodes</source>
        <translation>und %1 weitere Nodes</translation>
    </message>
</context>
<context>
    <name>UnsentChannelsNotice</name>
    <message>
        <source>Corvane "%1" (%2): Ch.Add %3 - %4</source>
        <translation>Corvane „%1“ (%2): Kan.Adr %3 - %4</translation>
    </message>
    <message>
        <source>Not sent: %1. Plain Art-Net carries 512 channels per universe.</source>
        <translation>Nicht gesendet: %1. Reines Art-Net überträgt 512 Kanäle pro Universe.</translation>
    </message>
    <message>
        <source>Not sent: the channels beyond Ch.Add 511 of %1 Corvanes. Plain Art-Net carries 512 channels per universe.</source>
        <translation>Nicht gesendet: die Kanäle nach Kan.Adr 511 von %1 Corvanes. Reines Art-Net überträgt 512 Kanäle pro Universe.</translation>
    </message>
    <message>
        <source>Each of these Corvanes sends its first 512 channels (Ch.Add 0 - 511). Slice it in the patch editor, or choose an output device that carries longer universes.</source>
        <translation>Jede dieser Corvanes sendet ihre ersten 512 Kanäle (Kan.Adr 0 - 511). Teilen Sie sie im Patch-Editor auf oder wählen Sie ein Ausgabegerät, das längere Universes überträgt.</translation>
    </message>
</context>
<context>
    <name>VideoSceneItem</name>
    <message>
        <source>Scene %1</source>
        <translation>Szene %1</translation>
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
        <translation>Weiß</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>Luma</translation>
    </message>
    <message>
        <source>Averge</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Minimum Channel Value</source>
        <translation>Minimaler Kanalwert</translation>
    </message>
    <message>
        <source>Saturation-Luminance</source>
        <translation>Sättigung-Luminanz</translation>
    </message>
    <message>
        <source>Enable Auto White</source>
        <translation>Auto-Weiß aktivieren</translation>
    </message>
    <message>
        <source>HSV-SL Factor</source>
        <translation>HSV-SL-Faktor</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>Kaltweiß</translation>
    </message>
    <message>
        <source>Enable Auto Cold White</source>
        <translation>Auto-Kaltweiß aktivieren</translation>
    </message>
    <message>
        <source>Minimum Channel Value (G,B)</source>
        <translation>Minimaler Kanalwert (G,B)</translation>
    </message>
    <message>
        <source>Blue Weighted</source>
        <translation>Blau gewichtet</translation>
    </message>
    <message>
        <source>Blue Channel</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <source>Cool Tint</source>
        <translation>Kühle Tönung</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>Warmweiß</translation>
    </message>
    <message>
        <source>Enable Auto Warm White</source>
        <translation>Auto-Warmweiß aktivieren</translation>
    </message>
    <message>
        <source>Minimum Channel Value (R,G)</source>
        <translation>Minimaler Kanalwert (R,G)</translation>
    </message>
    <message>
        <source>Red Weight</source>
        <translation>Rot-Gewichtung</translation>
    </message>
    <message>
        <source>Red Channel</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <source>Warm Tint</source>
        <translation>Warme Tönung</translation>
    </message>
    <message>
        <source>Smart Settings</source>
        <translation>Smart-Einstellungen</translation>
    </message>
    <message>
        <source>Threshold </source>
        <translation>Schwelle </translation>
    </message>
    <message>
        <source>Smart Control</source>
        <translation>Smart-Steuerung</translation>
    </message>
    <message>
        <source>Send Only White Ch.</source>
        <translation>Nur Weißkanal senden</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Min RGB</source>
        <translation>Min. RGB</translation>
    </message>
    <message>
        <source>Minimum Channel (B)</source>
        <translation>Minimaler Kanal (B)</translation>
    </message>
    <message>
        <source>Blue Weight</source>
        <translation>Blau-Gewichtung</translation>
    </message>
    <message>
        <source>Minimum Channel (R)</source>
        <translation>Minimaler Kanal (R)</translation>
    </message>
</context>
<context>
    <name>_3DPreviewPatchWindow</name>
    <message>
        <source>3D Preview</source>
        <translation>3D-Vorschau</translation>
    </message>
</context>
<context>
    <name>_3DSceneCarouselView</name>
    <message>
        <source>Fit to Window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Fit the whole patch into the view</source>
        <translation>Den ganzen Patch in die Ansicht einpassen</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureOverlay</name>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet …</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert …</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureRecorder</name>
    <message>
        <source>A screen recording is already in progress.</source>
        <translation>Eine Bildschirmaufnahme läuft bereits.</translation>
    </message>
    <message>
        <source>No valid recording area was selected.</source>
        <translation>Es wurde kein gültiger Aufnahmebereich gewählt.</translation>
    </message>
    <message>
        <source>The recording folder could not be created:
%1</source>
        <translation>Der Aufnahmeordner konnte nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>No screen was found.</source>
        <translation>Es wurde kein Bildschirm gefunden.</translation>
    </message>
    <message>
        <source>The selected area is outside the screen.</source>
        <translation>Der gewählte Bereich liegt außerhalb des Bildschirms.</translation>
    </message>
    <message>
        <source>The screen image could not be captured.</source>
        <translation>Das Bildschirmbild konnte nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>The image could not be saved:
%1</source>
        <translation>Das Bild konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>The recording area is too small.</source>
        <translation>Der Aufnahmebereich ist zu klein.</translation>
    </message>
    <message>
        <source>The video recording could not be created.
%1</source>
        <translation>Die Videoaufnahme konnte nicht erstellt werden.
%1</translation>
    </message>
    <message>
        <source>Video encoder error.</source>
        <translation>Fehler des Video-Encoders.</translation>
    </message>
    <message>
        <source>The video recording could not be finished before the program closed; no file was kept:
%1</source>
        <translation>Die Videoaufnahme konnte nicht abgeschlossen werden, bevor das Programm beendet wurde; es wurde keine Datei behalten:
%1</translation>
    </message>
    <message>
        <source>The snapshot could not be saved before the program closed.</source>
        <translation>Der Schnappschuss konnte nicht gespeichert werden, bevor das Programm beendet wurde.</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureSelector</name>
    <message>
        <source>Screen Recorder</source>
        <translation>Bildschirmrekorder</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Maximum duration:</source>
        <translation>Maximale Dauer:</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>ILO windows during recording:</source>
        <translation>ILO-Fenster während der Aufnahme:</translation>
    </message>
    <message>
        <source>Video recording stops automatically when it reaches this duration.</source>
        <translation>Die Videoaufnahme stoppt automatisch, wenn diese Dauer erreicht ist.</translation>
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
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Make transparent</source>
        <translation>Transparent machen</translation>
    </message>
    <message>
        <source>Leave as is</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message>
        <source>Choose Snapshot or Video Recording; a green frame opens.
Move the frame with the green button and resize it from its edges.
The red button takes the snapshot or starts the recording; the square button stops it.</source>
        <translation>Wählen Sie Schnappschuss oder Videoaufnahme; ein grüner Rahmen öffnet sich.
Verschieben Sie den Rahmen mit der grünen Schaltfläche und ändern Sie seine Größe an den Kanten.
Die rote Schaltfläche macht den Schnappschuss oder startet die Aufnahme; die quadratische Schaltfläche stoppt sie.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Videoaufnahme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ilo::SpinBoxRangeHint</name>
    <message>
        <source>%1 goes from %2 to %3.</source>
        <translation>%1 reicht von %2 bis %3.</translation>
    </message>
</context>
<context>
    <name>ilo::forms::NumberFields</name>
    <message>
        <source>Only whole numbers go here; it keeps %1.</source>
        <translation>Hier sind nur ganze Zahlen möglich; der Wert bleibt %1.</translation>
    </message>
</context>
<context>
    <name>ilo::playlistrender::PlaylistRenderer</name>
    <message>
        <source>There is nothing to render: the timeline is empty.</source>
        <translation>Es gibt nichts zu rendern: die Timeline ist leer.</translation>
    </message>
    <message>
        <source>The patch has no groups to render.</source>
        <translation>Der Patch enthält keine Gruppen zum Rendern.</translation>
    </message>
    <message>
        <source>The rendered file could not be moved to its final name:
%1</source>
        <translation>Die gerenderte Datei konnte nicht auf ihren endgültigen Namen umbenannt werden:
%1</translation>
    </message>
    <message>
        <source>

These files were already replaced by this render:
%1</source>
        <translation>

Diese Dateien wurden durch diesen Rendervorgang bereits ersetzt:
%1</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::ColorWipeSettingsWindow</name>
    <message>
        <source>Color Wipe Settings</source>
        <translation>Einstellungen Farbwischen</translation>
    </message>
    <message>
        <source>Enable Multi-Layer</source>
        <translation>Mehrere Ebenen aktivieren</translation>
    </message>
    <message>
        <source>Lock When Finished</source>
        <translation>Nach Abschluss sperren</translation>
    </message>
    <message>
        <source>Randomize Color Every Cycle</source>
        <translation>Farbe in jedem Zyklus zufällig wählen</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Wait Time (s):</source>
        <translation>Wartezeit (s):</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>Random Direction</source>
        <translation>Zufällige Richtung</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::ImageSettingsWindow</name>
    <message>
        <source>Image Settings</source>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Kein Bild gewählt</translation>
    </message>
    <message>
        <source>Select an Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Bilddateien (%1)</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 – Einstellungen</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::SlidingTextSettingsWindow</name>
    <message>
        <source>Sliding Text Settings</source>
        <translation>Einstellungen Lauftext</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Cross-Axis Position (%):</source>
        <translation>Querposition (%):</translation>
    </message>
    <message>
        <source>Text Width Scale:</source>
        <translation>Textbreite (Faktor):</translation>
    </message>
    <message>
        <source>Text Height Scale:</source>
        <translation>Texthöhe (Faktor):</translation>
    </message>
    <message>
        <source>Color Change Speed:</source>
        <translation>Farbwechsel-Tempo:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Exit Screen (Loop)</source>
        <translation>Bild verlassen (Schleife)</translation>
    </message>
    <message>
        <source>Bounce Inside Screen</source>
        <translation>Im Bild abprallen</translation>
    </message>
    <message>
        <source>Screen Mode:</source>
        <translation>Bildmodus:</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Von oben nach unten</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Von unten nach oben</translation>
    </message>
    <message>
        <source>Diagonal TL-BR</source>
        <translation>Diagonal OL-UR</translation>
    </message>
    <message>
        <source>Diagonal TR-BL</source>
        <translation>Diagonal OR-UL</translation>
    </message>
    <message>
        <source>Diagonal BL-TR</source>
        <translation>Diagonal UL-OR</translation>
    </message>
    <message>
        <source>Diagonal BR-TL</source>
        <translation>Diagonal UR-OL</translation>
    </message>
    <message>
        <source>Circle Clockwise</source>
        <translation>Kreis im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Circle Counter-CW</source>
        <translation>Kreis gegen Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Square Clockwise</source>
        <translation>Quadrat im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Square Counter-CW</source>
        <translation>Quadrat gegen Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Movement Direction:</source>
        <translation>Bewegungsrichtung:</translation>
    </message>
    <message>
        <source>Stop Movement</source>
        <translation>Bewegung stoppen</translation>
    </message>
    <message>
        <source>Enable Dynamic Color Change</source>
        <translation>Dynamischen Farbwechsel aktivieren</translation>
    </message>
    <message>
        <source>Display Text:</source>
        <translation>Anzeigetext:</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::VideoSettingsWindow</name>
    <message>
        <source>No Video Loaded</source>
        <translation>Kein Video geladen</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Scheduling Mode Active</source>
        <translation>Zeitplanmodus aktiv</translation>
    </message>
</context>
<context>
    <name>updateUpdaterThread</name>
    <message>
        <source>Update could not be applied: administrator confirmation was declined or the elevated relaunch failed.</source>
        <translation>Aktualisierung konnte nicht angewendet werden: die Administratorbestätigung wurde abgelehnt oder der Neustart mit erhöhten Rechten ist fehlgeschlagen.</translation>
    </message>
</context>
</TS>
