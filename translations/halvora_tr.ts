<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Halvora ILO About </source>
        <translation>Halvora ILO Hakkında </translation>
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
        <translation>Web Sayfasını Aç</translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translation>Türkiye</translation>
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
        <translation>Destek: support@halvora.example</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Almanya</translation>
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
        <translation>Destek: support-de@halvora.example</translation>
    </message>
    <message>
        <source>Halvora Lighting Systems</source>
        <translation>Halvora Lighting Systems</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Sürüm: %1</translation>
    </message>
</context>
<context>
    <name>AddDeviceWindow</name>
    <message>
        <source>Device Name</source>
        <translation>Cihaz Adı</translation>
    </message>
    <message>
        <source>Enter device name...</source>
        <translation>Cihaz adını girin...</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Adresi</translation>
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
        <translation>Universe Numarası</translation>
    </message>
    <message>
        <source>Bind Index</source>
        <translation>Bağlama İndeksi</translation>
    </message>
    <message>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <source>I/O Type</source>
        <translation>G/Ç Türü</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Device Name is empty!</source>
        <translation>Cihaz adı boş!</translation>
    </message>
    <message>
        <source>Invalid IP format!</source>
        <translation>Geçersiz IP biçimi!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Cihaz Ekle</translation>
    </message>
</context>
<context>
    <name>AnimationImportDialog</name>
    <message>
        <source>Import Animations</source>
        <translation>Animasyonları İçe Aktar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation>Seçilenleri İçe Aktar</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>Tüm kaynaklar</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>Kinetik</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>İçe aktarılan</translation>
    </message>
</context>
<context>
    <name>AnimationSettings</name>
    <message>
        <source>Surface Tension:</source>
        <translation>Yüzey gerilimi:</translation>
    </message>
    <message>
        <source>Detail Level:</source>
        <translation>Ayrıntı düzeyi:</translation>
    </message>
    <message>
        <source>Refraction:</source>
        <translation>Kırılma:</translation>
    </message>
    <message>
        <source>Bar Count:</source>
        <translation>Çubuk sayısı:</translation>
    </message>
    <message>
        <source>Bar Gap:</source>
        <translation>Çubuk aralığı:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Hassasiyet:</translation>
    </message>
    <message>
        <source>Dynamic Colors</source>
        <translation>Dinamik renkler</translation>
    </message>
    <message>
        <source>Base Radius:</source>
        <translation>Temel yarıçap:</translation>
    </message>
    <message>
        <source>Hue Speed:</source>
        <translation>Ton hızı:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Çizgi genişliği:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Genlik:</translation>
    </message>
    <message>
        <source>Fill Area</source>
        <translation>Alanı doldur</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Sayı:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Random Colors</source>
        <translation>Rastgele renkler</translation>
    </message>
    <message>
        <source>Particle Size:</source>
        <translation>Parçacık boyutu:</translation>
    </message>
    <message>
        <source>Smooth Factor:</source>
        <translation>Yumuşatma çarpanı:</translation>
    </message>
    <message>
        <source>Fiber Count:</source>
        <translation>Lif sayısı:</translation>
    </message>
    <message>
        <source>Reaction Speed:</source>
        <translation>Tepki hızı:</translation>
    </message>
    <message>
        <source>Show HUD</source>
        <translation>HUD'u göster</translation>
    </message>
    <message>
        <source>Show Gloss</source>
        <translation>Parlaklığı göster</translation>
    </message>
    <message>
        <source>Grid Rows:</source>
        <translation>Izgara satırı:</translation>
    </message>
    <message>
        <source>Grid Cols:</source>
        <translation>Izgara sütunu:</translation>
    </message>
    <message>
        <source>Building Width Factor:</source>
        <translation>Bina genişlik çarpanı:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Çözünürlük:</translation>
    </message>
    <message>
        <source>Gap Size:</source>
        <translation>Boşluk boyutu:</translation>
    </message>
    <message>
        <source>Star Count:</source>
        <translation>Yıldız sayısı:</translation>
    </message>
    <message>
        <source>Spiral Arms:</source>
        <translation>Sarmal kolları:</translation>
    </message>
    <message>
        <source>Twist Factor:</source>
        <translation>Bükülme çarpanı:</translation>
    </message>
    <message>
        <source>Gravity:</source>
        <translation>Yerçekimi:</translation>
    </message>
    <message>
        <source>Particle Count:</source>
        <translation>Parçacık sayısı:</translation>
    </message>
    <message>
        <source>Vortex Tightness:</source>
        <translation>Girdap sıklığı:</translation>
    </message>
    <message>
        <source>Use Gradient</source>
        <translation>Gradyan kullan</translation>
    </message>
    <message>
        <source>Use Fixed Color</source>
        <translation>Sabit renk</translation>
    </message>
    <message>
        <source>Max Segments:</source>
        <translation>Maks. bölüm:</translation>
    </message>
    <message>
        <source>Bar Width:</source>
        <translation>Çubuk genişliği:</translation>
    </message>
    <message>
        <source>Segment Height:</source>
        <translation>Bölüm yüksekliği:</translation>
    </message>
    <message>
        <source>Segment Gap:</source>
        <translation>Bölüm aralığı:</translation>
    </message>
    <message>
        <source>Inner Radius:</source>
        <translation>İç yarıçap:</translation>
    </message>
    <message>
        <source>Rotation Speed:</source>
        <translation>Dönüş hızı:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekans:</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Odak:</translation>
    </message>
    <message>
        <source>Object Count:</source>
        <translation>Nesne sayısı:</translation>
    </message>
    <message>
        <source>Object Width:</source>
        <translation>Nesne genişliği:</translation>
    </message>
    <message>
        <source>Object Height:</source>
        <translation>Nesne yüksekliği:</translation>
    </message>
    <message>
        <source>Randomize Colors</source>
        <translation>Renkleri rastgele yap</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Parlaklık:</translation>
    </message>
    <message>
        <source>Transition (s):</source>
        <translation>Geçiş (sn):</translation>
    </message>
    <message>
        <source>Reverse Mode</source>
        <translation>Ters mod</translation>
    </message>
    <message>
        <source>Outline Mode</source>
        <translation>Kontur modu</translation>
    </message>
    <message>
        <source>Ring Width:</source>
        <translation>Halka genişliği:</translation>
    </message>
    <message>
        <source>Speed Factor</source>
        <translation>Hız çarpanı</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Gecikme</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Max Split:</source>
        <translation>Maks. bölünme:</translation>
    </message>
    <message>
        <source>Glow Size:</source>
        <translation>Parıltı boyutu:</translation>
    </message>
    <message>
        <source>Spawn Interval:</source>
        <translation>Doğma aralığı:</translation>
    </message>
    <message>
        <source>Ring Depth Freq:</source>
        <translation>Halka derinlik frek.:</translation>
    </message>
    <message>
        <source>Twist Amount:</source>
        <translation>Bükülme miktarı:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gama:</translation>
    </message>
    <message>
        <source>Spiral Start:</source>
        <translation>Sarmal başı:</translation>
    </message>
    <message>
        <source>Spiral End:</source>
        <translation>Sarmal sonu:</translation>
    </message>
    <message>
        <source>Glow Radius:</source>
        <translation>Parıltı yarıçapı:</translation>
    </message>
    <message>
        <source>Glow Strength:</source>
        <translation>Parıltı gücü:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Kalınlık:</translation>
    </message>
    <message>
        <source>Wave Count:</source>
        <translation>Dalga sayısı:</translation>
    </message>
    <message>
        <source>Glow:</source>
        <translation>Parıltı:</translation>
    </message>
    <message>
        <source>Use Glow</source>
        <translation>Parıltı kullan</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>Dot Radius:</source>
        <translation>Nokta yarıçapı:</translation>
    </message>
    <message>
        <source>Grid Angle:</source>
        <translation>Izgara açısı:</translation>
    </message>
    <message>
        <source>Stream Speed:</source>
        <translation>Akış hızı:</translation>
    </message>
    <message>
        <source>Phase Duration:</source>
        <translation>Faz süresi:</translation>
    </message>
    <message>
        <source>Transition Duration:</source>
        <translation>Geçiş süresi:</translation>
    </message>
    <message>
        <source>Cell Size:</source>
        <translation>Hücre boyutu:</translation>
    </message>
    <message>
        <source>Border Width:</source>
        <translation>Kenar genişliği:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Titreme:</translation>
    </message>
    <message>
        <source>Branches:</source>
        <translation>Dallar:</translation>
    </message>
    <message>
        <source>Spiral Tightness:</source>
        <translation>Sarmal sıklığı:</translation>
    </message>
    <message>
        <source>Ring Frequency:</source>
        <translation>Halka frekansı:</translation>
    </message>
    <message>
        <source>Ripple Shift:</source>
        <translation>Dalgacık kayması:</translation>
    </message>
    <message>
        <source>Center Haze Radius:</source>
        <translation>Merkez pus yarıçapı:</translation>
    </message>
    <message>
        <source>Center Haze Intensity:</source>
        <translation>Merkez pus yoğunluğu:</translation>
    </message>
    <message>
        <source>Radial Slices:</source>
        <translation>Radyal dilimler:</translation>
    </message>
    <message>
        <source>Num Clouds:</source>
        <translation>Bulut sayısı:</translation>
    </message>
    <message>
        <source>Cloud Speed:</source>
        <translation>Bulut hızı:</translation>
    </message>
    <message>
        <source>Base Cloud Size:</source>
        <translation>Temel bulut boyutu:</translation>
    </message>
    <message>
        <source>Size Variation:</source>
        <translation>Boyut çeşitliliği:</translation>
    </message>
    <message>
        <source>Min Size Scale:</source>
        <translation>Min. boyut ölçeği:</translation>
    </message>
    <message>
        <source>Dyn. Hue Start:</source>
        <translation>Din. ton başlangıcı:</translation>
    </message>
    <message>
        <source>Dyn. Hue Factor:</source>
        <translation>Din. ton çarpanı:</translation>
    </message>
    <message>
        <source>Use Fixed Cloud Color</source>
        <translation>Sabit bulut rengi</translation>
    </message>
    <message>
        <source>Num Stars:</source>
        <translation>Yıldız sayısı:</translation>
    </message>
    <message>
        <source>Star Size:</source>
        <translation>Yıldız boyutu:</translation>
    </message>
    <message>
        <source>Star Speed:</source>
        <translation>Yıldız hızı:</translation>
    </message>
    <message>
        <source>Num Lines:</source>
        <translation>Çizgi sayısı:</translation>
    </message>
    <message>
        <source>Line Speed:</source>
        <translation>Çizgi hızı:</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>Odak uzaklığı:</translation>
    </message>
    <message>
        <source>Max Z:</source>
        <translation>Maks. Z:</translation>
    </message>
    <message>
        <source>Min Z:</source>
        <translation>Min. Z:</translation>
    </message>
    <message>
        <source>Random Colors (Line)</source>
        <translation>Rastgele renkler (çizgi)</translation>
    </message>
    <message>
        <source>Reverse Line Direction</source>
        <translation>Çizgi yönünü ters çevir</translation>
    </message>
    <message>
        <source>Use Dynamic Star Color</source>
        <translation>Dinamik yıldız rengi</translation>
    </message>
    <message>
        <source>Period (Frames):</source>
        <translation>Periyot (kare):</translation>
    </message>
    <message>
        <source>X Factor:</source>
        <translation>X çarpanı:</translation>
    </message>
    <message>
        <source>Y Factor:</source>
        <translation>Y çarpanı:</translation>
    </message>
    <message>
        <source>Noise Amount:</source>
        <translation>Gürültü miktarı:</translation>
    </message>
    <message>
        <source>Dyn. Hue Range:</source>
        <translation>Din. ton aralığı:</translation>
    </message>
    <message>
        <source>Use Fixed Color Theme (Color 1/2)</source>
        <translation>Sabit renk teması (renk 1/2)</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Hizalama:</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Gradient Type:</source>
        <translation>Gradyan türü:</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Düz</translation>
    </message>
    <message>
        <source>Wavy</source>
        <translation>Dalgalı</translation>
    </message>
    <message>
        <source>Wave Lower Limit:</source>
        <translation>Dalga alt sınırı:</translation>
    </message>
    <message>
        <source>Wave Upper Limit:</source>
        <translation>Dalga üst sınırı:</translation>
    </message>
    <message>
        <source>Gradient Size:</source>
        <translation>Gradyan boyutu:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Yükseklik:</translation>
    </message>
    <message>
        <source>Turns:</source>
        <translation>Tur:</translation>
    </message>
    <message>
        <source>Axis Direction:</source>
        <translation>Eksen yönü:</translation>
    </message>
    <message>
        <source>Use Rainbow</source>
        <translation>Gökkuşağı kullan</translation>
    </message>
    <message>
        <source>Enable Snow Effect</source>
        <translation>Kar efektini aç</translation>
    </message>
    <message>
        <source>Snow Count:</source>
        <translation>Kar sayısı:</translation>
    </message>
    <message>
        <source>Hex Size:</source>
        <translation>Altıgen boyutu:</translation>
    </message>
    <message>
        <source>Gap:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>Active Ratio (%):</source>
        <translation>Etkin oran (%):</translation>
    </message>
    <message>
        <source>Tail Length:</source>
        <translation>Kuyruk uzunluğu:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Yön:</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Her ikisi</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Yalnız sol</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Yalnız sağ</translation>
    </message>
    <message>
        <source>FOV:</source>
        <translation>Görüş açısı:</translation>
    </message>
    <message>
        <source>Viscosity:</source>
        <translation>Viskozite:</translation>
    </message>
    <message>
        <source>Heat Level:</source>
        <translation>Isı düzeyi:</translation>
    </message>
    <message>
        <source>Use Random Colors</source>
        <translation>Rastgele renk kullan</translation>
    </message>
    <message>
        <source>Angle Factor:</source>
        <translation>Açı çarpanı:</translation>
    </message>
    <message>
        <source>Radius Factor:</source>
        <translation>Yarıçap çarpanı:</translation>
    </message>
    <message>
        <source>Time-Angle Factor:</source>
        <translation>Zaman-açı çarpanı:</translation>
    </message>
    <message>
        <source>Time-Radius Factor:</source>
        <translation>Zaman-yarıçap çarpanı:</translation>
    </message>
    <message>
        <source>Use Custom Palette (Color 1/2)</source>
        <translation>Özel palet (renk 1/2)</translation>
    </message>
    <message>
        <source>Blob Count:</source>
        <translation>Leke sayısı:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Eşik:</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Katmanlar:</translation>
    </message>
    <message>
        <source>Petals:</source>
        <translation>Taç yaprakları:</translation>
    </message>
    <message>
        <source>Pulsation Speed:</source>
        <translation>Nabız hızı:</translation>
    </message>
    <message>
        <source>Neon Line Z:</source>
        <translation>Neon çizgi Z:</translation>
    </message>
    <message>
        <source>Neon Line Y:</source>
        <translation>Neon çizgi Y:</translation>
    </message>
    <message>
        <source>Neon X-Min:</source>
        <translation>Neon X min:</translation>
    </message>
    <message>
        <source>Neon X-Max:</source>
        <translation>Neon X maks:</translation>
    </message>
    <message>
        <source>Neon Pen Width:</source>
        <translation>Neon kalem genişliği:</translation>
    </message>
    <message>
        <source>New Particles/Frame:</source>
        <translation>Yeni parçacık/kare:</translation>
    </message>
    <message>
        <source>Particle Speed (Min-Max):</source>
        <translation>Parçacık hızı (min-maks):</translation>
    </message>
    <message>
        <source>Ring Count:</source>
        <translation>Halka sayısı:</translation>
    </message>
    <message>
        <source>Segment Count:</source>
        <translation>Bölüm sayısı:</translation>
    </message>
    <message>
        <source>FOV Base:</source>
        <translation>Görüş açısı tabanı:</translation>
    </message>
    <message>
        <source>Node Count:</source>
        <translation>Düğüm sayısı:</translation>
    </message>
    <message>
        <source>Connection Dist:</source>
        <translation>Bağlantı mes.:</translation>
    </message>
    <message>
        <source>Pulse Enabled</source>
        <translation>Nabız açık</translation>
    </message>
    <message>
        <source>Star Number:</source>
        <translation>Yıldız adedi:</translation>
    </message>
    <message>
        <source>Lower Radius:</source>
        <translation>Alt yarıçap:</translation>
    </message>
    <message>
        <source>Upper Radius:</source>
        <translation>Üst yarıçap:</translation>
    </message>
    <message>
        <source>Lower On-Time (ms):</source>
        <translation>Alt yanma süresi (ms):</translation>
    </message>
    <message>
        <source>Upper On-Time (ms):</source>
        <translation>Üst yanma süresi (ms):</translation>
    </message>
    <message>
        <source>Rising Speed:</source>
        <translation>Yükselme:</translation>
    </message>
    <message>
        <source>Falling Speed:</source>
        <translation>Düşüş hızı:</translation>
    </message>
    <message>
        <source>Smooth Quantity:</source>
        <translation>Yumuşatma miktarı:</translation>
    </message>
    <message>
        <source>Transition Speed:</source>
        <translation>Geçiş hızı:</translation>
    </message>
    <message>
        <source>Saturation Boost:</source>
        <translation>Doygunluk artışı:</translation>
    </message>
    <message>
        <source>Value Boost:</source>
        <translation>Değer artışı:</translation>
    </message>
    <message>
        <source>Dir. Change Speed:</source>
        <translation>Yön değişim hızı:</translation>
    </message>
    <message>
        <source>Random State</source>
        <translation>Rastgele durum</translation>
    </message>
    <message>
        <source>Num Polyhedrons:</source>
        <translation>Çokyüzlü sayısı:</translation>
    </message>
    <message>
        <source>Polyhedron Size:</source>
        <translation>Çokyüzlü boyutu:</translation>
    </message>
    <message>
        <source>Fall Speed (Min-Max):</source>
        <translation>Düşüş hızı (min-maks):</translation>
    </message>
    <message>
        <source>Rotation Speed (Min-Max):</source>
        <translation>Dönüş hızı (min-maks):</translation>
    </message>
    <message>
        <source>Use Fixed Base Color</source>
        <translation>Sabit taban rengi</translation>
    </message>
    <message>
        <source>Segment Length:</source>
        <translation>Bölüm uzunluğu:</translation>
    </message>
    <message>
        <source>Y Step:</source>
        <translation>Y adımı:</translation>
    </message>
    <message>
        <source>Pen Width:</source>
        <translation>Kalem genişliği:</translation>
    </message>
    <message>
        <source>X Frequency:</source>
        <translation>X frekansı:</translation>
    </message>
    <message>
        <source>Y Frequency:</source>
        <translation>Y frekansı:</translation>
    </message>
    <message>
        <source>Use Fixed Wave Color</source>
        <translation>Sabit dalga rengi</translation>
    </message>
    <message>
        <source>Num Crystals:</source>
        <translation>Kristal sayısı:</translation>
    </message>
    <message>
        <source>Pulsation Amplitude:</source>
        <translation>Nabız genliği:</translation>
    </message>
    <message>
        <source>Base Radius (Min-Max):</source>
        <translation>Temel yarıçap (min-maks):</translation>
    </message>
    <message>
        <source>Dyn. Hue Index Factor:</source>
        <translation>Din. ton indeks çarpanı:</translation>
    </message>
    <message>
        <source>Use Fixed Crystal Color</source>
        <translation>Sabit kristal rengi</translation>
    </message>
    <message>
        <source>Max Radius:</source>
        <translation>Maks. yarıçap:</translation>
    </message>
    <message>
        <source>Event Horizon Radius:</source>
        <translation>Olay ufku yarıçapı:</translation>
    </message>
    <message>
        <source>Num Beams:</source>
        <translation>Işın sayısı:</translation>
    </message>
    <message>
        <source>Num Circles:</source>
        <translation>Daire sayısı:</translation>
    </message>
    <message>
        <source>Beam Length:</source>
        <translation>Işın uzunluğu:</translation>
    </message>
    <message>
        <source>Beam Thickness:</source>
        <translation>Işın kalınlığı:</translation>
    </message>
    <message>
        <source>Circle Thickness:</source>
        <translation>Daire kalınlığı:</translation>
    </message>
    <message>
        <source>Raindrop Diameter:</source>
        <translation>Yağmur damlası çapı:</translation>
    </message>
    <message>
        <source>Rainfall Intensity:</source>
        <translation>Yağış yoğunluğu:</translation>
    </message>
    <message>
        <source>Upper Velocity:</source>
        <translation>Üst hız:</translation>
    </message>
    <message>
        <source>Lower Velocity:</source>
        <translation>Alt hız:</translation>
    </message>
    <message>
        <source>Column Width:</source>
        <translation>Sütun genişliği:</translation>
    </message>
    <message>
        <source>Scroll Speed:</source>
        <translation>Kaydırma hızı:</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Yumuşaklık:</translation>
    </message>
    <message>
        <source>Grid Lines:</source>
        <translation>Izgara çizgisi:</translation>
    </message>
    <message>
        <source>Expansion Speed:</source>
        <translation>Genişleme hızı:</translation>
    </message>
    <message>
        <source>Line Thickness:</source>
        <translation>Çizgi kalınlığı:</translation>
    </message>
    <message>
        <source>Step Angle:</source>
        <translation>Adım açısı:</translation>
    </message>
    <message>
        <source>Number of Arms:</source>
        <translation>Kol sayısı:</translation>
    </message>
    <message>
        <source>Time Factor (Hue Speed):</source>
        <translation>Zaman çarpanı (ton hızı):</translation>
    </message>
    <message>
        <source>Use Fixed Spiral Color</source>
        <translation>Sabit sarmal rengi</translation>
    </message>
    <message>
        <source>Grid Step X (%):</source>
        <translation>Izgara adımı X (%):</translation>
    </message>
    <message>
        <source>Grid Step Y (%):</source>
        <translation>Izgara adımı Y (%):</translation>
    </message>
    <message>
        <source>Beam Speed:</source>
        <translation>Işın hızı:</translation>
    </message>
    <message>
        <source>Length (Min-Max):</source>
        <translation>Uzunluk (min-maks):</translation>
    </message>
    <message>
        <source>Thickness (Min-Max):</source>
        <translation>Kalınlık (min-maks):</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarla</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Ayna</translation>
    </message>
    <message>
        <source>Spawn Sec:</source>
        <translation>Doğma (sn):</translation>
    </message>
    <message>
        <source>Init Size:</source>
        <translation>Başlangıç boyutu:</translation>
    </message>
    <message>
        <source>Max Size (0=Auto):</source>
        <translation>Maks. boyut (0=oto):</translation>
    </message>
    <message>
        <source>Zoom Step:</source>
        <translation>Zoom adımı:</translation>
    </message>
    <message>
        <source>Blur Radius:</source>
        <translation>Bulanıklık yarıçapı:</translation>
    </message>
    <message>
        <source>Growth Force:</source>
        <translation>Büyüme kuvveti:</translation>
    </message>
    <message>
        <source>Wave Force:</source>
        <translation>Dalga kuvveti:</translation>
    </message>
    <message>
        <source>Rotate Offset:</source>
        <translation>Dönüş kayması:</translation>
    </message>
    <message>
        <source>Rotate Speed:</source>
        <translation>Dönüş hızı:</translation>
    </message>
    <message>
        <source>Pos X Offset:</source>
        <translation>X konum kayması:</translation>
    </message>
    <message>
        <source>Pos Y Offset:</source>
        <translation>Y konum kayması:</translation>
    </message>
    <message>
        <source>Color Mode:</source>
        <translation>Renk modu:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradyan</translation>
    </message>
    <message>
        <source>Tile X:</source>
        <translation>Döşeme X:</translation>
    </message>
    <message>
        <source>Tile Y:</source>
        <translation>Döşeme Y:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Adım:</translation>
    </message>
    <message>
        <source>Num Rays:</source>
        <translation>Işın sayısı:</translation>
    </message>
    <message>
        <source>White Ratio:</source>
        <translation>Beyaz oranı:</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Kuvvet:</translation>
    </message>
    <message>
        <source>Force White:</source>
        <translation>Beyazı zorla:</translation>
    </message>
    <message>
        <source>Force Black:</source>
        <translation>Siyahı zorla:</translation>
    </message>
    <message>
        <source>Force 2:</source>
        <translation>Kuvvet 2:</translation>
    </message>
    <message>
        <source>Pos X:</source>
        <translation>Konum X:</translation>
    </message>
    <message>
        <source>Pos Y:</source>
        <translation>Konum Y:</translation>
    </message>
    <message>
        <source>Max Depth:</source>
        <translation>Maks. derinlik:</translation>
    </message>
    <message>
        <source>Use Fixed Star Color</source>
        <translation>Sabit yıldız rengi</translation>
    </message>
    <message>
        <source>Spawn Chance (%):</source>
        <translation>Doğma olasılığı (%):</translation>
    </message>
    <message>
        <source>Lifespan (Frames):</source>
        <translation>Ömür (kare):</translation>
    </message>
    <message>
        <source>Use Fixed Firework Color</source>
        <translation>Sabit havai fişek rengi</translation>
    </message>
    <message>
        <source>Swirl Factor:</source>
        <translation>Girdap çarpanı:</translation>
    </message>
    <message>
        <source>U Steps:</source>
        <translation>U adımları:</translation>
    </message>
    <message>
        <source>V Steps:</source>
        <translation>V adımları:</translation>
    </message>
    <message>
        <source>Light Speed:</source>
        <translation>Işık hızı:</translation>
    </message>
    <message>
        <source>Base Major Radius:</source>
        <translation>Temel büyük yarıçap:</translation>
    </message>
    <message>
        <source>Major Radius Amp.:</source>
        <translation>Ana yarıçap gen.:</translation>
    </message>
    <message>
        <source>Base Tube Radius:</source>
        <translation>Temel tüp yarıçapı:</translation>
    </message>
    <message>
        <source>Tube Radius Amp.:</source>
        <translation>Tüp yarıçapı genliği:</translation>
    </message>
    <message>
        <source>Angle Factor X:</source>
        <translation>Açı çarpanı X:</translation>
    </message>
    <message>
        <source>Angle Factor Y:</source>
        <translation>Açı çarpanı Y:</translation>
    </message>
    <message>
        <source>Angle Factor Z:</source>
        <translation>Açı çarpanı Z:</translation>
    </message>
    <message>
        <source>Projection Scale:</source>
        <translation>İzdüşüm ölçeği:</translation>
    </message>
    <message>
        <source>Camera Distance:</source>
        <translation>Kamera mesafesi:</translation>
    </message>
    <message>
        <source>Camera Dist. Amp.:</source>
        <translation>Kamera mes. genliği:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Yarıçap:</translation>
    </message>
    <message>
        <source>V-Min:</source>
        <translation>V min:</translation>
    </message>
    <message>
        <source>V-Max:</source>
        <translation>V maks:</translation>
    </message>
    <message>
        <source>Twist Speed:</source>
        <translation>Bükülme hızı:</translation>
    </message>
    <message>
        <source>Use Dynamic Hue Shift</source>
        <translation>Dinamik ton kayması</translation>
    </message>
    <message>
        <source>Swing Width:</source>
        <translation>Salınım genişliği:</translation>
    </message>
    <message>
        <source>Up Only</source>
        <translation>Yalnız yukarı</translation>
    </message>
    <message>
        <source>Down Only</source>
        <translation>Yalnız aşağı</translation>
    </message>
    <message>
        <source>Cloud Depth (X: Min-Max)</source>
        <translation>Bulut derinliği (X: min-maks)</translation>
    </message>
    <message>
        <source>Cloud Width (Y: Min-Max)</source>
        <translation>Bulut genişliği (Y: min-maks)</translation>
    </message>
    <message>
        <source>Cloud Height (Z: Min-Max)</source>
        <translation>Bulut yüksekliği (Z: min-maks)</translation>
    </message>
    <message>
        <source>Use Dynamic Cloud Color</source>
        <translation>Dinamik bulut rengi</translation>
    </message>
    <message>
        <source>Num Lines (X-Axis):</source>
        <translation>Çizgi sayısı (X ekseni):</translation>
    </message>
    <message>
        <source>Num Lines (Z-Axis):</source>
        <translation>Çizgi sayısı (Z ekseni):</translation>
    </message>
    <message>
        <source>Grid Spacing:</source>
        <translation>Izgara aralığı:</translation>
    </message>
    <message>
        <source>Grid Speed:</source>
        <translation>Izgara hızı:</translation>
    </message>
    <message>
        <source>Grid Y Position:</source>
        <translation>Izgara Y konumu:</translation>
    </message>
    <message>
        <source>Near Clip Plane:</source>
        <translation>Yakın kırpma düzlemi:</translation>
    </message>
    <message>
        <source>Rotation Speed X:</source>
        <translation>Dönüş hızı X:</translation>
    </message>
    <message>
        <source>Rotation Speed Y:</source>
        <translation>Dönüş hızı Y:</translation>
    </message>
    <message>
        <source>Rotation Speed Z:</source>
        <translation>Dönüş hızı Z:</translation>
    </message>
    <message>
        <source>Use Dynamic Cell Color</source>
        <translation>Dinamik hücre rengi</translation>
    </message>
    <message>
        <source>Layer Count:</source>
        <translation>Katman sayısı:</translation>
    </message>
    <message>
        <source>Points Per Layer:</source>
        <translation>Katman başına nokta:</translation>
    </message>
    <message>
        <source>Vertical Scale:</source>
        <translation>Dikey ölçek:</translation>
    </message>
    <message>
        <source>Colored Mode</source>
        <translation>Renkli mod</translation>
    </message>
    <message>
        <source>Real Component (cRe)</source>
        <translation>Gerçel bileşen (cRe)</translation>
    </message>
    <message>
        <source>Imaginary Component (cIm)</source>
        <translation>Sanal bileşen (cIm)</translation>
    </message>
    <message>
        <source>Max Iterations:</source>
        <translation>Maks. yineleme:</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Taban:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Use Custom Color Blend</source>
        <translation>Özel renk karışımı kullan</translation>
    </message>
    <message>
        <source>Gradient Dir:</source>
        <translation>Gradyan yönü:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Gradient Color:</source>
        <translation>Gradyan rengi:</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>Num Patterned Lines:</source>
        <translation>Desenli çizgi sayısı:</translation>
    </message>
    <message>
        <source>Dist. Btw. Lines:</source>
        <translation>Çizgi aralığı:</translation>
    </message>
    <message>
        <source>Line Size:</source>
        <translation>Çizgi boyutu:</translation>
    </message>
    <message>
        <source>Edge Size:</source>
        <translation>Kenar boyutu:</translation>
    </message>
    <message>
        <source>Num Balls:</source>
        <translation>Top sayısı:</translation>
    </message>
    <message>
        <source>Ball Size:</source>
        <translation>Top boyutu:</translation>
    </message>
    <message>
        <source>Up Radius:</source>
        <translation>Üst yarıçap:</translation>
    </message>
    <message>
        <source>Down Radius:</source>
        <translation>Alt yarıçap:</translation>
    </message>
    <message>
        <source>Random Size</source>
        <translation>Rastgele boyut</translation>
    </message>
    <message>
        <source>Num Bubbles:</source>
        <translation>Kabarcık sayısı:</translation>
    </message>
    <message>
        <source>Up Velocity:</source>
        <translation>Yukarı hız:</translation>
    </message>
    <message>
        <source>Down Velocity:</source>
        <translation>Aşağı hız:</translation>
    </message>
    <message>
        <source>Distance Factor:</source>
        <translation>Mesafe çarpanı:</translation>
    </message>
    <message>
        <source>Intensity Factor:</source>
        <translation>Yoğunluk çarpanı:</translation>
    </message>
    <message>
        <source>Use Single Base Color</source>
        <translation>Tek taban rengi</translation>
    </message>
    <message>
        <source>Fixed Star Size:</source>
        <translation>Sabit yıldız boyutu:</translation>
    </message>
    <message>
        <source>Random Size (Min-Max):</source>
        <translation>Rastgele boyut (min-maks):</translation>
    </message>
    <message>
        <source>Use Random Star Size</source>
        <translation>Rastgele yıldız boyutu</translation>
    </message>
    <message>
        <source>Speed Factor:</source>
        <translation>Hız çarpanı:</translation>
    </message>
    <message>
        <source>Line Angle:</source>
        <translation>Çizgi açısı:</translation>
    </message>
    <message>
        <source>Arc Number:</source>
        <translation>Yay sayısı:</translation>
    </message>
    <message>
        <source>Phase Offset:</source>
        <translation>Faz kayması:</translation>
    </message>
    <message>
        <source>Wave Depth:</source>
        <translation>Dalga derinliği:</translation>
    </message>
    <message>
        <source>Glow Passes:</source>
        <translation>Parıltı geçişi:</translation>
    </message>
    <message>
        <source>Glow Spread:</source>
        <translation>Parıltı yayılımı:</translation>
    </message>
    <message>
        <source>Start Angle:</source>
        <translation>Başlangıç açısı:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Ölçek:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Yoğunluk:</translation>
    </message>
    <message>
        <source>Turbulence:</source>
        <translation>Türbülans:</translation>
    </message>
    <message>
        <source>Connection Distance:</source>
        <translation>Bağlantı mesafesi:</translation>
    </message>
    <message>
        <source>Drop Density:</source>
        <translation>Damla yoğunluğu:</translation>
    </message>
    <message>
        <source>Trail Length:</source>
        <translation>İz uzunluğu:</translation>
    </message>
    <message>
        <source>Ball size:</source>
        <translation>Top boyutu:</translation>
    </message>
    <message>
        <source>Wavelength:</source>
        <translation>Dalga boyu:</translation>
    </message>
    <message>
        <source>Complexity:</source>
        <translation>Karmaşıklık:</translation>
    </message>
    <message>
        <source>Wave angle (deg):</source>
        <translation>Dalga açısı (°):</translation>
    </message>
    <message>
        <source>Ratio A:</source>
        <translation>Oran A:</translation>
    </message>
    <message>
        <source>Ratio B:</source>
        <translation>Oran B:</translation>
    </message>
    <message>
        <source>Seed count:</source>
        <translation>Tohum sayısı:</translation>
    </message>
    <message>
        <source>Node count:</source>
        <translation>Düğüm sayısı:</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>Simetri:</translation>
    </message>
    <message>
        <source>Pendulum count:</source>
        <translation>Sarkaç sayısı:</translation>
    </message>
    <message>
        <source>Particle count:</source>
        <translation>Parçacık sayısı:</translation>
    </message>
    <message>
        <source>Well count:</source>
        <translation>Kuyu sayısı:</translation>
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
        <translation>Halvora Node Adı:</translation>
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
        <translation>Ağ Bağdaştırıcısı:</translation>
    </message>
    <message>
        <source>Enable Art-Net</source>
        <translation>Art-Net'i Etkinleştir</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Kaydet ve Kapat</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation>Dinamik Kanal Modu</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation>512 Kanal Modu</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation>1024 Kanal Modu</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation>2048 Kanal Modu</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation>4096 Kanal Modu</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Kanal Modu:</translation>
    </message>
</context>
<context>
    <name>ArtNetComponents</name>
    <message>
        <source>The recording of %1 whole shifting cycle(s) was cut short: %2. It holds %3 whole cycle(s).</source>
        <translation>%1 tam geçiş döngüsünün kaydı erken sona erdi: %2. Kayıt %3 tam döngü içeriyor.</translation>
    </message>
</context>
<context>
    <name>ArtNetController</name>
    <message>
        <source>%1 (not present)</source>
        <translation>%1 (mevcut değil)</translation>
    </message>
    <message>
        <source>The adapter chosen for the show is not present. The output waits for it and takes it as soon as it is there.</source>
        <translation>Gösteri için seçilen bağdaştırıcı mevcut değil. Çıkış onu bekler ve gelir gelmez kullanır.</translation>
    </message>
</context>
<context>
    <name>ArtNetRecordWindow</name>
    <message>
        <source>Channel Mode:</source>
        <translation>Kanal Modu:</translation>
    </message>
    <message>
        <source>GPS Sync Compatible Record (BALNO)</source>
        <translation>GPS Senkron Uyumlu Kayıt (BALNO)</translation>
    </message>
    <message>
        <source>TOV6S Sync Compatible Record (Wired)</source>
        <translation>TOV6S Senkron Uyumlu Kayıt (Kablolu)</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation>Dinamik Kanal Modu</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation>512 Kanal Modu</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation>1024 Kanal Modu</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation>2048 Kanal Modu</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation>4096 Kanal Modu</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Kaydı Başlat</translation>
    </message>
    <message>
        <source>Record Art-Net</source>
        <translation>Art-Net kaydet</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dosya Adı:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dosya Adı</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>Kayıt Konumu:</translation>
    </message>
    <message>
        <source>Select Record Location</source>
        <translation>Kayıt Konumunu Seç</translation>
    </message>
    <message>
        <source>Record Length:</source>
        <translation>Kayıt Uzunluğu:</translation>
    </message>
    <message>
        <source>Duration: 00:00:00.000</source>
        <translation>Süre: 00:00:00.000</translation>
    </message>
    <message>
        <source>Size: 0 KB</source>
        <translation>Boyut: 0 KB</translation>
    </message>
    <message>
        <source>Frames: 0</source>
        <translation>Kare: 0</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation> periyot</translation>
    </message>
    <message>
        <source> frame(s)</source>
        <translation> kare</translation>
    </message>
    <message>
        <source>Frames: manual stop</source>
        <translation>Kare: elle durdurma</translation>
    </message>
    <message>
        <source>Frames: auto shift cycle</source>
        <translation>Kare: otomatik geçiş döngüsü</translation>
    </message>
    <message>
        <source>Loop detect  (~%1 frames)</source>
        <translation>Döngü algılama  (~%1 kare)</translation>
    </message>
    <message>
        <source>Target: %1 frames  (%2)</source>
        <translation>Hedef: %1 kare  (%2)</translation>
    </message>
    <message>
        <source>Frames: %1  -  chaotic, stopped</source>
        <translation>Kare: %1  -  kaotik, durduruldu</translation>
    </message>
    <message>
        <source>Frames: %1  -  period %2/%3</source>
        <translation>Kare: %1  -  periyot %2/%3</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>Kare: %1</translation>
    </message>
    <message>
        <source>Frames: %1 / %2</source>
        <translation>Kareler: %1 / %2</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Süre: %1</translation>
    </message>
    <message>
        <source>The animation did not repeat within %1 frames, so it is treated as chaotic (non-periodic) and the recording was stopped automatically.

%2 frames were written. Audio reactive animations never repeat; use Duration or Frame Count for them.</source>
        <translation>Animasyon %1 kare içinde tekrarlanmadı; kaotik (periyodik olmayan) sayıldı ve kayıt otomatik olarak durduruldu.

%2 kare yazıldı. Sese duyarlı animasyonlar hiç tekrarlanmaz; onlar için Süre veya Kare Sayısı kullanın.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Manual (Stop Button)</source>
        <translation>Elle (Durdur düğmesi)</translation>
    </message>
    <message>
        <source>Duration (Seconds)</source>
        <translation>Süre (Saniye)</translation>
    </message>
    <message>
        <source>Period Count</source>
        <translation>Periyot Sayısı</translation>
    </message>
    <message>
        <source>Frame Count</source>
        <translation>Kare Sayısı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Please check file name and location.</source>
        <translation>Lütfen dosya adını ve konumunu kontrol edin.</translation>
    </message>
    <message>
        <source>The frame count could not be written into the header of these record files:
%1</source>
        <translation>Kare sayısı şu kayıt dosyalarının başlığına yazılamadı:
%1</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Kayıt durduruldu</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Boyut: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Klasör Seç</translation>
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
        <translation>Süre: tam olarak saniye x FPS kare kaydeder.
Periyot Sayısı: N kesintisiz döngü kaydeder. Kayıt, ilk kaydedilen
  kare yeniden oluşturulana kadar sürer ve o tekrarlanan kareyi
  YAZMADAN durur; böylece oynatma atlamasız döngü yapar. Hiç
  tekrarlanmayan animasyonlar (sese duyarlı, kaotik), bilinen en
  uzun periyot aşıldığında kendiliğinden durur.
  Auto Shifting etkinse N tam döngü kaydeder
  (her ekran ilkinden sonuncusuna bir periyot oynatır).
Kare Sayısı: tam olarak N kare kaydeder.</translation>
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
        <translation>Dinamik: her universe, gerçekte kullandığı en yüksek
  kanala kadar kaydedilir.
512 / 1024 / 2048 / 4096: her universe tam olarak bu
  uzunlukta kaydedilir. Uzun veriler kırpılır, kısa
  veriler sıfırla doldurulur ve paketin uzunluk alanı
  buna göre ayarlanır.

Bu yalnızca kayıt için geçerlidir; yayının Art-Net
  penceresinde kendi seçicisi vardır.</translation>
    </message>
    <message>
        <source>BALNO: the devices synchronize themselves over GPS.

The recording is split into one file per group and every
  file starts with the GPS-Sync metadata block. The target
  FPS written into that block is your current FPS setting.

TOV6S units are synchronized over the cable, not over GPS;
  for them use the TOV6S box below.</source>
        <translation>BALNO: cihazlar kendilerini GPS üzerinden senkronize eder.

Kayıt her grup için bir dosyaya bölünür ve her dosya
  GPS-Sync meta veri bloğuyla başlar. Bu bloğa yazılan
  hedef FPS, mevcut FPS ayarınızdır.

TOV6S üniteleri GPS ile değil kablo üzerinden senkronize edilir;
  onlar için aşağıdaki TOV6S kutusunu kullanın.</translation>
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
        <translation>TOV6S: cihazlar GPS ile değil, kablo üzerinden
  senkronize edilir.

Kayıt, GPS yolundaki gibi her grup için bir dosyaya
  bölünür; kayıt mekanizması aynıdır.

Tek fark meta veriye yazılan hedef FPS'tir: bu,
  FPS ayarınız değil, patch'in en yüklü universe'ü için
  önerilen FPS'tir; böylece kabloyla senkronize tüm
  TOV6S'ler aynı hızda çalışır.
  FPS ayarınızın kendisine dokunulmaz.</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for GPS-synchronized BALNO devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file. Do you approve?</source>
        <translation>Bu özellik, kaydedilen paketi yalnızca GPS ile senkronize BALNO cihazları için özelleştirir. Harici cihazlar ve kullanımlar için satın alınmış cihazlarda oynatılamaz. Her grup kendi kayıt dosyasına ayrılacaktır. Onaylıyor musunuz?</translation>
    </message>
    <message>
        <source>No driven channel was found in the patch, so the recording will keep your current %1 FPS setting.</source>
        <translation>Patch'te sürülen kanal bulunamadı; bu nedenle kayıt mevcut %1 FPS ayarınızı korur.</translation>
    </message>
    <message>
        <source>The target FPS written into the recording will be %1 (recommended for the heaviest universe of the patch), not your current %2 FPS setting. Your FPS setting is not changed.</source>
        <translation>Kayda yazılacak hedef FPS, mevcut %2 FPS ayarınız değil %1 olacaktır (patch'in en yoğun universe'ü için önerilen değer). FPS ayarınız değişmez.</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

%1

Do you approve?</source>
        <translation>Bu özellik kaydedilen paketi yalnızca kabloyla senkronize edilen TOV6S cihazları için özelleştirir. Harici cihazlar ve kullanımlar için satın alınmış cihazlarda oynatılamaz. Her grup kendi kayıt dosyasına ayrılır.

%1

Onaylıyor musunuz?</translation>
    </message>
    <message>
        <source>Record File Exists</source>
        <translation>Kayıt Dosyası Zaten Var</translation>
    </message>
    <message>
        <source>A recording with this name exists already. A new recording is added to the end of it.</source>
        <translation>Bu adla bir kayıt zaten var. Yeni kayıt onun sonuna eklenir.</translation>
    </message>
    <message>
        <source>Recordings with this name exist already. A new recording is added to the end of each of these files.</source>
        <translation>Bu adla kayıtlar zaten var. Yeni kayıt bu dosyaların her birinin sonuna eklenir.</translation>
    </message>
    <message>
        <source>Add to the end, or cancel and choose another file name.</source>
        <translation>Sonuna ekleyin ya da iptal edip başka bir dosya adı seçin.</translation>
    </message>
    <message>
        <source>Add to the End</source>
        <translation>Sonuna Ekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>No whole frame was recorded before.</source>
        <translation>O ana kadar hiç tam kare kaydedilmemişti.</translation>
    </message>
    <message>
        <source>The one whole frame recorded before is kept.</source>
        <translation>O ana kadar kaydedilen tek tam kare korunuyor.</translation>
    </message>
    <message>
        <source>The %1 whole frames recorded before are kept.</source>
        <translation>O ana kadar kaydedilen %1 tam kare korunuyor.</translation>
    </message>
    <message>
        <source>The recording stopped early because a record file could not be written.</source>
        <translation>Bir kayıt dosyası yazılamadığı için kayıt erken durdu.</translation>
    </message>
    <message>
        <source>%1 packet(s), %2 bytes a frame</source>
        <translation>%1 paket, kare başına %2 bayt</translation>
    </message>
    <message>
        <source>%1 at %2 frames per second</source>
        <translation>%1, saniyede %2 kare</translation>
    </message>
    <message>
        <source>Nothing was recorded: the patch sends no channel, so there was nothing to write and no record file was made.</source>
        <translation>Hiçbir şey kaydedilmedi: patch hiçbir kanal göndermiyor; bu yüzden yazılacak bir şey yoktu ve kayıt dosyası oluşturulmadı.</translation>
    </message>
    <message>
        <source>The output now sends packets of the same sizes to other universes.</source>
        <translation>Çıkış artık aynı boyutlardaki paketleri başka universe'lere gönderiyor.</translation>
    </message>
    <message>
        <source>The recording began with %1; the output now sends %2.</source>
        <translation>Kayıt %1 ile başladı; çıkış artık %2 gönderiyor.</translation>
    </message>
    <message>
        <source>The recording stopped because the output changed while it ran (another patch, other universes or another channel mode); a record file holds one layout only.</source>
        <translation>Kayıt sürerken çıkış değiştiği için kayıt durdu (başka bir patch, başka universe'ler ya da başka bir kanal modu); bir kayıt dosyası yalnızca tek bir düzen tutar.</translation>
    </message>
    <message>
        <source>The file holds no recording of this kind.</source>
        <translation>Dosya bu türde bir kayıt içermiyor.</translation>
    </message>
    <message>
        <source>The earlier take has packets of the same sizes for other universes.</source>
        <translation>Önceki çekimde başka universe'ler için aynı boyutlarda paketler var.</translation>
    </message>
    <message>
        <source>Earlier take: %1. This recording: %2.</source>
        <translation>Önceki çekim: %1. Bu kayıt: %2.</translation>
    </message>
    <message>
        <source>The recording was not added to the end of the earlier take: that take has another layout (another patch, frame rate or channel mode), so the file would play misaligned. Nothing was written; record under another file name.</source>
        <translation>Kayıt önceki çekimin sonuna eklenmedi: o çekimin düzeni farklı (başka bir patch, kare hızı ya da kanal modu), bu yüzden dosya kaymış oynatılırdı. Hiçbir şey yazılmadı; başka bir dosya adıyla kaydedin.</translation>
    </message>
    <message>
        <source>The recording was stopped, but the frame being recorded did not finish within %1 seconds. The frame count leaves that frame out; the record file may still receive it.</source>
        <translation>Kayıt durduruldu, ancak kaydedilmekte olan kare %1 saniye içinde tamamlanmadı. Kare sayısı o kareyi içermiyor; kayıt dosyası onu yine de alabilir.</translation>
    </message>
    <message>
        <source>Nothing is sent while the output is held, and a recording never skips time. Start a new recording once the output runs again.</source>
        <translation>Çıkış beklerken hiçbir şey gönderilmez ve bir kayıt asla zaman atlamaz. Çıkış yeniden çalışınca yeni bir kayıt başlatın.</translation>
    </message>
    <message>
        <source>The recording stopped because "%1" holds the output.</source>
        <translation>"%1" çıkışı beklettiği için kayıt durdu.</translation>
    </message>
    <message>
        <source>animation_record</source>
        <comment>the proposed file name of a recording</comment>
        <translation>animasyon_kaydi</translation>
    </message>
    <message>
        <source>In the file: %1 frames</source>
        <translation>Dosyada: %1 kare</translation>
    </message>
    <message>
        <source>In the files: %1 to %2 frames</source>
        <translation>Dosyalarda: %1 ile %2 arası kare</translation>
    </message>
    <message>
        <source>Nothing was recorded: no frame of the output reached the recording while it ran (the output is held while the patch editor is open), so nothing was written.</source>
        <translation>Hiçbir şey kaydedilmedi: kayıt sürerken çıkışın hiçbir karesi kayda ulaşmadı (patch düzenleyici açıkken çıkış bekletilir); bu yüzden hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>Art-Net output is off: the frames are recorded into the file but not sent to the devices.</source>
        <translation>Art-Net çıkışı kapalı: kareler dosyaya kaydediliyor ama cihazlara gönderilmiyor.</translation>
    </message>
    <message>
        <source>The recording began at %1 frames per second; the output now runs at %2.</source>
        <translation>Kayıt saniyede %1 kare ile başladı; çıkış şimdi saniyede %2 kare ile çalışıyor.</translation>
    </message>
    <message>
        <source>The recording stopped because the output frame rate changed while it ran; a record file holds one frame rate only, or every player would play a part of it at the wrong speed.</source>
        <translation>Kayıt sürerken çıkışın kare hızı değiştiği için kayıt durdu; bir kayıt dosyası tek bir kare hızı tutar, aksi halde her oynatıcı bir kısmını yanlış hızda oynatır.</translation>
    </message>
    <message>
        <source>"Period Count" needs a patch with a single group: this patch has %1 groups, and recording by periods would break the synchronisation between them. Record by duration or frame count, or use a patch with one group.</source>
        <translation>"Periyot Sayısı" tek gruplu bir patch gerektirir: bu patch'te %1 grup var ve periyot bazlı kayıt gruplar arası senkronizasyonu bozar. Süreye veya kare sayısına göre kaydedin ya da tek gruplu bir patch kullanın.</translation>
    </message>
    <message>
        <source>Recorded but not sent, the node does not answer: %1.</source>
        <translation>Kaydedildi ama gönderilmedi, node yanıt vermiyor: %1.</translation>
    </message>
    <message>
        <source>The last recording holds universes that were not sent, their node did not answer: %1.</source>
        <translation>Son kayıt gönderilmeyen universe'ler içeriyor, node'ları yanıt vermedi: %1.</translation>
    </message>
    <message>
        <source>Nothing was sent or recorded while the program could not run, and a recording never skips time. Start a new recording to go on.</source>
        <translation>Program çalışamadığı sürece hiçbir şey gönderilmedi veya kaydedilmedi ve bir kayıt asla zaman atlamaz. Devam etmek için yeni bir kayıt başlatın.</translation>
    </message>
    <message>
        <source>The computer was paused for %1 s (suspended, or the program was stopped or too busy to run); the take ends here.</source>
        <translation>Bilgisayar %1 sn duraklatıldı (uyku kipinde, ya da program durdurulmuş veya çalışamayacak kadar meşgul); kayıt burada biter.</translation>
    </message>
    <message>
        <source>Part of this recording was not sent, the node did not answer for a while; it answers again: %1.</source>
        <translation>Bu kaydın bir kısmı gönderilmedi, düğüm bir süre yanıt vermedi; yeniden yanıt veriyor: %1.</translation>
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
        <translation>Düşük Frek. Şid.</translation>
    </message>
    <message>
        <source>Mid Freq. Int.</source>
        <translation>Orta Frek. Şid.</translation>
    </message>
    <message>
        <source>High Freq. Int.</source>
        <translation>Yüksek Frek. Şid.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
</context>
<context>
    <name>AutoShiftDialog</name>
    <message>
        <source>Auto Scene Shifting</source>
        <translation>Otomatik Sahne Geçişi</translation>
    </message>
    <message>
        <source>Enable Auto Shifting</source>
        <translation>Otomatik Geçişi Etkinleştir</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zamanlama</translation>
    </message>
    <message>
        <source>Wait time per block:</source>
        <translation>Blok başına bekleme süresi:</translation>
    </message>
    <message>
        <source>Wait on Empty Screens</source>
        <translation>Boş Ekranlarda Bekle</translation>
    </message>
    <message>
        <source>Transition Effect</source>
        <translation>Geçiş Efekti</translation>
    </message>
    <message>
        <source>Random Transition</source>
        <translation>Rastgele Geçiş</translation>
    </message>
    <message>
        <source>Apply a randomly selected transition effect on every shift</source>
        <translation>Her geçişte rastgele seçilen bir geçiş efekti uygula</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Periyot</translation>
    </message>
    <message>
        <source>Periods: each screen plays its animation for N periods before shifting</source>
        <translation>Periyot: her ekran geçişten önce animasyonunu N periyot boyunca oynatır</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation> periyot</translation>
    </message>
    <message>
        <source>"Periods" needs a patch with a single group: this patch has %1 groups, and waiting by periods would break the synchronisation between them. Wait in seconds, or use a patch with one group.</source>
        <translation>"Periyot" tek gruplu bir patch gerektirir: bu patch'te %1 grup var ve periyot bazlı bekleme gruplar arası senkronizasyonu bozar. Saniye cinsinden bekleyin ya da tek gruplu bir patch kullanın.</translation>
    </message>
</context>
<context>
    <name>BackgroundAudioWidget</name>
    <message>
        <source>Background MP3 (optional)</source>
        <translation>Arka Plan MP3 (isteğe bağlı)</translation>
    </message>
    <message>
        <source>No background music</source>
        <translation>Arka plan müziği yok</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Oynat / Duraklat</translation>
    </message>
    <message>
        <source>Select background music</source>
        <translation>Arka plan müziği seç</translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation>MP3 ses (*.mp3)</translation>
    </message>
</context>
<context>
    <name>BlockEffects</name>
    <message>
        <source>Blur</source>
        <translation>Bulanıklaştır</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Dama Tahtası</translation>
    </message>
    <message>
        <source>Circle Expand</source>
        <translation>Daire Genişleme</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Çapraz Geçiş</translation>
    </message>
    <message>
        <source>Diamond Wipe</source>
        <translation>Elmas Silme</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Çözülme</translation>
    </message>
    <message>
        <source>Horizontal Strips</source>
        <translation>Yatay Şeritler</translation>
    </message>
    <message>
        <source>Page Curl</source>
        <translation>Sayfa Kıvrılması</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pikselleştir</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Girdap</translation>
    </message>
</context>
<context>
    <name>CaptureScratch</name>
    <message>
        <source>The capture could not be kept in full for saving: %1</source>
        <translation>Yakalama, kaydedilmek üzere eksiksiz saklanamadı: %1</translation>
    </message>
</context>
<context>
    <name>ColorTargets</name>
    <message>
        <source>Background Color</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <source>Ball Color</source>
        <translation>Top rengi</translation>
    </message>
    <message>
        <source>Bubble Color</source>
        <translation>Kabarcık rengi</translation>
    </message>
    <message>
        <source>Pulse Color</source>
        <translation>Nabız rengi</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Taban rengi</translation>
    </message>
    <message>
        <source>Dyn. Hot</source>
        <translation>Din. sıcak</translation>
    </message>
    <message>
        <source>Dyn. Mid</source>
        <translation>Din. orta</translation>
    </message>
    <message>
        <source>Dyn. Cool</source>
        <translation>Din. soğuk</translation>
    </message>
    <message>
        <source>Breath Color</source>
        <translation>Nefes rengi</translation>
    </message>
    <message>
        <source>Background 1</source>
        <translation>Arka plan 1</translation>
    </message>
    <message>
        <source>Background 2</source>
        <translation>Arka plan 2</translation>
    </message>
    <message>
        <source>Star Color (Near)</source>
        <translation>Yıldız rengi (yakın)</translation>
    </message>
    <message>
        <source>Star Color (Far)</source>
        <translation>Yıldız rengi (uzak)</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Çizgi rengi</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Cloud Color</source>
        <translation>Bulut rengi</translation>
    </message>
    <message>
        <source>Lines Color</source>
        <translation>Çizgilerin rengi</translation>
    </message>
    <message>
        <source>Theme Color 1</source>
        <translation>Tema rengi 1</translation>
    </message>
    <message>
        <source>Theme Color 2</source>
        <translation>Tema rengi 2</translation>
    </message>
    <message>
        <source>Blend Start</source>
        <translation>Karışım başı</translation>
    </message>
    <message>
        <source>Blend End</source>
        <translation>Karışım sonu</translation>
    </message>
    <message>
        <source>Gradient Color</source>
        <translation>Gradyan rengi</translation>
    </message>
    <message>
        <source>Palette Color 1</source>
        <translation>Palet rengi 1</translation>
    </message>
    <message>
        <source>Palette Color 2</source>
        <translation>Palet rengi 2</translation>
    </message>
    <message>
        <source>Neon Edge</source>
        <translation>Neon kenar</translation>
    </message>
    <message>
        <source>Neon Center</source>
        <translation>Neon merkez</translation>
    </message>
    <message>
        <source>Particle</source>
        <translation>Parçacık</translation>
    </message>
    <message>
        <source>Star Color</source>
        <translation>Yıldız rengi</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Renk 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Renk 2</translation>
    </message>
    <message>
        <source>Color 3</source>
        <translation>Renk 3</translation>
    </message>
    <message>
        <source>Color 4</source>
        <translation>Renk 4</translation>
    </message>
    <message>
        <source>Wave Color</source>
        <translation>Dalga rengi</translation>
    </message>
    <message>
        <source>Crystal Color</source>
        <translation>Kristal rengi</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Başlangıç rengi</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Bitiş rengi</translation>
    </message>
    <message>
        <source>Rain Color</source>
        <translation>Yağmur rengi</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Renk </translation>
    </message>
    <message>
        <source>Fixed Spiral Color</source>
        <translation>Sabit sarmal rengi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Left Edge</source>
        <translation>Sol kenar</translation>
    </message>
    <message>
        <source>Right Edge</source>
        <translation>Sağ kenar</translation>
    </message>
    <message>
        <source>Line Color </source>
        <translation>Çizgi rengi </translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Metin rengi</translation>
    </message>
    <message>
        <source>Beam Color 1</source>
        <translation>Işın rengi 1</translation>
    </message>
    <message>
        <source>Beam Color 2</source>
        <translation>Işın rengi 2</translation>
    </message>
    <message>
        <source>Fixed Star Color</source>
        <translation>Sabit yıldız rengi</translation>
    </message>
    <message>
        <source>Dynamic Color (Near)</source>
        <translation>Dinamik renk (yakın)</translation>
    </message>
    <message>
        <source>Dynamic Color (Far)</source>
        <translation>Dinamik renk (uzak)</translation>
    </message>
    <message>
        <source>Firework Color</source>
        <translation>Havai fişek rengi</translation>
    </message>
    <message>
        <source>Background Color 1</source>
        <translation>Arka plan rengi 1</translation>
    </message>
    <message>
        <source>Background Color 2</source>
        <translation>Arka plan rengi 2</translation>
    </message>
    <message>
        <source>Line Color (Bright)</source>
        <translation>Çizgi rengi (açık)</translation>
    </message>
    <message>
        <source>Line Color (Dark)</source>
        <translation>Çizgi rengi (koyu)</translation>
    </message>
    <message>
        <source>Cell Color (Bright)</source>
        <translation>Hücre rengi (açık)</translation>
    </message>
    <message>
        <source>Cell Color (Dark)</source>
        <translation>Hücre rengi (koyu)</translation>
    </message>
    <message>
        <source>Cloud Center</source>
        <translation>Bulut merkezi</translation>
    </message>
    <message>
        <source>Cloud Edge</source>
        <translation>Bulut kenarı</translation>
    </message>
    <message>
        <source>Cell Color 1</source>
        <translation>Hücre rengi 1</translation>
    </message>
    <message>
        <source>Cell Color 2</source>
        <translation>Hücre rengi 2</translation>
    </message>
    <message>
        <source>Rectangle Color</source>
        <translation>Dikdörtgen rengi</translation>
    </message>
    <message>
        <source>Circle Color</source>
        <translation>Daire rengi</translation>
    </message>
    <message>
        <source>Left Color</source>
        <translation>Sol renk</translation>
    </message>
    <message>
        <source>Right Color</source>
        <translation>Sağ renk</translation>
    </message>
    <message>
        <source>Pie Color 1</source>
        <translation>Dilim rengi 1</translation>
    </message>
    <message>
        <source>Pie Color 2</source>
        <translation>Dilim rengi 2</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Dolgu rengi</translation>
    </message>
    <message>
        <source>Initial BG</source>
        <translation>İlk arka plan</translation>
    </message>
    <message>
        <source>Palette Color </source>
        <translation>Palet rengi </translation>
    </message>
    <message>
        <source>Square Color</source>
        <translation>Kare rengi</translation>
    </message>
    <message>
        <source>Swing Color</source>
        <translation>Salınım rengi</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Nesne rengi</translation>
    </message>
    <message>
        <source>Base Wipe Color</source>
        <translation>Temel silme rengi</translation>
    </message>
    <message>
        <source>Layer %1 Color</source>
        <translation>Katman %1 rengi</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Birincil renk</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>İkincil renk</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <translation>Renk filtresi</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>Arka renk</translation>
    </message>
    <message>
        <source>Dark Color</source>
        <translation>Koyu renk</translation>
    </message>
    <message>
        <source>Bright Color</source>
        <translation>Açık renk</translation>
    </message>
    <message>
        <source>Edge Color</source>
        <translation>Kenar rengi</translation>
    </message>
    <message>
        <source>Cell Color</source>
        <translation>Hücre rengi</translation>
    </message>
    <message>
        <source>Iris Color</source>
        <translation>İris rengi</translation>
    </message>
    <message>
        <source>Pupil Color</source>
        <translation>Göz bebeği rengi</translation>
    </message>
    <message>
        <source>Rim Color</source>
        <translation>Kenar rengi</translation>
    </message>
    <message>
        <source>Sky Top</source>
        <translation>Gökyüzü üst</translation>
    </message>
    <message>
        <source>Sky Bottom</source>
        <translation>Gökyüzü alt</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Hedef Renk</translation>
    </message>
    <message>
        <source>Arm Outer Color</source>
        <translation>Kol dış rengi</translation>
    </message>
    <message>
        <source>Fixed Color</source>
        <translation>Sabit renk</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Düğüm rengi</translation>
    </message>
    <message>
        <source>Connection Color</source>
        <translation>Bağlantı rengi</translation>
    </message>
    <message>
        <source>Center Color</source>
        <translation>Merkez rengi</translation>
    </message>
    <message>
        <source>Outer Color</source>
        <translation>Dış renk</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>Izgara rengi</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>Güneş rengi</translation>
    </message>
    <message>
        <source>Blob Color</source>
        <translation>Leke rengi</translation>
    </message>
    <message>
        <source>Core Color</source>
        <translation>Çekirdek rengi</translation>
    </message>
    <message>
        <source>Hex Color</source>
        <translation>Altıgen rengi</translation>
    </message>
    <message>
        <source>Snow Color</source>
        <translation>Kar rengi</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>Tepe rengi</translation>
    </message>
    <message>
        <source>Valley Color</source>
        <translation>Vadi rengi</translation>
    </message>
    <message>
        <source>Accretion Disk</source>
        <translation>Yığılma diski</translation>
    </message>
    <message>
        <source>Particle Color</source>
        <translation>Parçacık rengi</translation>
    </message>
    <message>
        <source>Synapse Color</source>
        <translation>Sinaps rengi</translation>
    </message>
    <message>
        <source>Signal Color</source>
        <translation>Sinyal rengi</translation>
    </message>
    <message>
        <source>Cold Color</source>
        <translation>Soğuk renk</translation>
    </message>
    <message>
        <source>Hot Color</source>
        <translation>Sıcak renk</translation>
    </message>
    <message>
        <source>Glitch Color</source>
        <translation>Bozulma rengi</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Alt renk</translation>
    </message>
    <message>
        <source>Mid Color</source>
        <translation>Orta renk</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Üst renk</translation>
    </message>
</context>
<context>
    <name>ColorWipeSettingsWindow</name>
    <message>
        <source>Left to Right</source>
        <translation>Soldan sağa</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Sağdan sola</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Yukarıdan aşağı</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Aşağıdan yukarı</translation>
    </message>
    <message>
        <source>Top-Left to Bot-Right</source>
        <translation>Sol üstten sağ alta</translation>
    </message>
    <message>
        <source>Bot-Right to Top-Left</source>
        <translation>Sağ alttan sol üste</translation>
    </message>
    <message>
        <source>Top-Right to Bot-Left</source>
        <translation>Sağ üstten sol alta</translation>
    </message>
    <message>
        <source>Bot-Left to Top-Right</source>
        <translation>Sol alttan sağ üste</translation>
    </message>
    <message>
        <source>TL to BR</source>
        <translation>SolÜ → SağA</translation>
    </message>
    <message>
        <source>BR to TL</source>
        <translation>SağA → SolÜ</translation>
    </message>
    <message>
        <source>TR to BL</source>
        <translation>SağÜ → SolA</translation>
    </message>
    <message>
        <source>BL to TR</source>
        <translation>SolA → SağÜ</translation>
    </message>
</context>
<context>
    <name>CopyProgress</name>
    <message>
        <source>Saving the Project</source>
        <translation>Proje kaydediliyor</translation>
    </message>
    <message>
        <source>Copying the project's files into %1</source>
        <translation>Projenin dosyaları %1 konumuna kopyalanıyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 of %2 MB</source>
        <translation>%1 / %2 MB</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>İptal ediliyor...</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Corvane Window</source>
        <translation>Corvane Penceresi</translation>
    </message>
    <message>
        <source>Corvane Settings</source>
        <translation>Corvane Ayarları</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation>Hedef Grup</translation>
    </message>
    <message>
        <source>Target IP</source>
        <translation>Hedef IP</translation>
    </message>
    <message>
        <source>Target IP:</source>
        <translation>Hedef IP:</translation>
    </message>
    <message>
        <source>BroadCast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>Manual IP</source>
        <translation>Manuel IP</translation>
    </message>
    <message>
        <source>-----------------</source>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Manual IP:</source>
        <translation>Manuel IP:</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Single Addition</source>
        <translation>Tekli Ekleme</translation>
    </message>
    <message>
        <source>Multiple Addition</source>
        <translation>Çoklu Ekleme</translation>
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
        <translation>Çoklu Universe</translation>
    </message>
    <message>
        <source>Universe Start Address</source>
        <translation>Universe Başlangıç Adresi</translation>
    </message>
    <message>
        <source>Universe End Address</source>
        <translation>Universe Bitiş Adresi</translation>
    </message>
    <message>
        <source>Add and Close</source>
        <translation>Ekle ve Kapat</translation>
    </message>
    <message>
        <source>Single Universe</source>
        <translation>Tek Universe</translation>
    </message>
    <message>
        <source>SubNet</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Port No</source>
        <translation>Port No</translation>
    </message>
    <message>
        <source>By Universe</source>
        <translation>Universe'e Göre</translation>
    </message>
    <message>
        <source>By Port No</source>
        <translation>Port No'ya Göre</translation>
    </message>
    <message>
        <source>Start Port No</source>
        <translation>Başlangıç port no</translation>
    </message>
    <message>
        <source>End Port No</source>
        <translation>Bitiş port no</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Please select a valid group.</source>
        <translation>Lütfen geçerli bir grup seçin.</translation>
    </message>
    <message>
        <source>Invalid IP Address format.</source>
        <translation>Geçersiz IP adresi biçimi.</translation>
    </message>
    <message>
        <source>Start address cannot be greater than end address.</source>
        <translation>Başlangıç adresi bitiş adresinden büyük olamaz.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>You are about to add %1 Corvanes.
This might take a moment. Continue?</source>
        <translation>%1 Corvane eklenecek.
Bu biraz sürebilir. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Group "%1" already has a Corvane sending to %2 at port %3.
Add another one at the same address?</source>
        <translation>"%1" grubunda %2 adresine %3 portundan gönderen bir Corvane zaten var.
Aynı adrese bir tane daha eklensin mi?</translation>
    </message>
    <message>
        <source>Group "%1" already sends to %2 at %3 of these port addresses (the first: port %4).
Add them all the same?</source>
        <translation>"%1" grubu bu port adreslerinin %3 tanesinde zaten %2 adresine gönderiyor (ilki: port %4).
Yine de hepsi eklensin mi?</translation>
    </message>
    <message>
        <source>Corvane Already Added</source>
        <translation>Corvane zaten ekli</translation>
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
        <translation>Cihaz Listesi</translation>
    </message>
    <message>
        <source>Search device name or IP...</source>
        <translation>Cihaz adı veya IP ara...</translation>
    </message>
    <message>
        <source>Sort by IP</source>
        <translation>IP'ye göre</translation>
    </message>
    <message>
        <source>Sort by Universe</source>
        <translation>Universe'e göre</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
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
        <translation>Özel Kanal</translation>
    </message>
    <message>
        <source>Set All Devices Length:</source>
        <translation>Tüm Cihazların Uzunluğu:</translation>
    </message>
    <message>
        <source>Added Devices</source>
        <translation>Eklenen Cihazlar</translation>
    </message>
    <message>
        <source>Add New Device</source>
        <translation>Yeni Cihaz Ekle</translation>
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
        <translation>Ağ Bağdaştırıcısı:</translation>
    </message>
    <message>
        <source>Address Counting</source>
        <translation>Adres Sayımı</translation>
    </message>
    <message>
        <source>Simple Color</source>
        <translation>Basit Renk</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation>Test Türü:</translation>
    </message>
    <message>
        <source>First</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Süre</translation>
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
        <translation>Sayılıyor...</translation>
    </message>
    <message>
        <source>000.000.000.000</source>
        <translation>000.000.000.000</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>Soğuk Beyaz</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>Sıcak Beyaz</translation>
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
        <translation>Kanal Sayısı</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Cihaz Adı</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Adresi</translation>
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
        <translation>Bağlama İndeksi</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Enable Art-Net</source>
        <translation>Art-Net'i Etkinleştir</translation>
    </message>
    <message>
        <source>Enable Test Mode</source>
        <translation>Test Modu</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>Renk Kanalı</translation>
    </message>
    <message>
        <source>Select Length</source>
        <translation>Uzunluk Seç</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>Enter Channel Length (1-4096):</source>
        <translation>Kanal uzunluğunu girin (1-4096):</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>G/Ç</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Kanal Modu</translation>
    </message>
    <message>
        <source>Ch Length</source>
        <translation>Kanal Sayısı</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source> Ch</source>
        <translation> K</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>Test Modu</translation>
    </message>
    <message>
        <source>No device is selected.

Test broadcast only sends data to devices whose 'State' checkbox is ticked in the device table. Tick the devices you want to test (or use 'Select All'), then enable Test Mode again.</source>
        <translation>Hiçbir cihaz seçili değil.

Test yayını yalnızca cihaz tablosunda 'Durum' kutusu işaretli cihazlara veri gönderir. Test etmek istediğiniz cihazları işaretleyin (veya 'Tümünü Seç'i kullanın), ardından Test Modunu yeniden etkinleştirin.</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>Cihaz Yöneticisi</translation>
    </message>
    <message>
        <source>%1  -  TEST MODE: %2 / %3 device(s) selected%4</source>
        <translation>%1  -  TEST MODU: %2 / %3 cihaz seçili%4</translation>
    </message>
    <message>
        <source>  -  NO OUTPUT</source>
        <translation>  -  ÇIKIŞ YOK</translation>
    </message>
    <message>
        <source>Device Is Not Enabled</source>
        <translation>Cihaz Etkin Değil</translation>
    </message>
    <message>
        <source>This device is not enabled</source>
        <translation>Bu cihaz etkin değil</translation>
    </message>
    <message>
        <source>Address counting only runs on enabled devices. Enable the device in the list first, then start counting.</source>
        <translation>Adres sayma yalnızca etkin cihazlarda çalışır. Önce cihazı listede etkinleştirin, ardından saymayı başlatın.</translation>
    </message>
    <message>
        <source>Test Mode Is Off</source>
        <translation>Test Modu Kapalı</translation>
    </message>
    <message>
        <source>Enable Test Mode first</source>
        <translation>Önce test modunu etkinleştirin</translation>
    </message>
    <message>
        <source>Address counting sends to the devices only while test mode is on. Tick 'Enable Test Mode', then start counting.</source>
        <translation>Adres sayma, cihazlara yalnızca test modu açıkken gönderir. 'Test Modu' kutusunu işaretleyin, ardından saymayı başlatın.</translation>
    </message>
    <message>
        <source>Art-Net Output Is Off</source>
        <translation>Art-Net Çıkışı Kapalı</translation>
    </message>
    <message>
        <source>Enable Art-Net first</source>
        <translation>Önce Art-Net'i etkinleştirin</translation>
    </message>
    <message>
        <source>Test frames go out only while Art-Net output is on. Tick 'Enable Art-Net', then start counting.</source>
        <translation>Test kareleri yalnızca Art-Net çıkışı açıkken gönderilir. 'Art-Net'i Etkinleştir' kutusunu işaretleyin, ardından saymayı başlatın.</translation>
    </message>
    <message>
        <source>No Device Selected</source>
        <translation>Cihaz Seçilmedi</translation>
    </message>
    <message>
        <source>Select a device in the list first</source>
        <translation>Önce listeden bir cihaz seçin</translation>
    </message>
    <message>
        <source>Address counting starts at the device selected in the list. Click an enabled device's row, then start counting.</source>
        <translation>Adres sayma, listede seçili cihazdan başlar. Etkin bir cihazın satırına tıklayın, ardından saymayı başlatın.</translation>
    </message>
    <message>
        <source>%1 (reports %2)</source>
        <translation>%1 (%2 bildiriyor)</translation>
    </message>
    <message>
        <source>%1 (no data)</source>
        <translation>%1 (veri yok)</translation>
    </message>
    <message>
        <source>Not Counting</source>
        <translation>Sayılmıyor</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Custom Channel</source>
        <translation>Özel Kanal</translation>
    </message>
    <message>
        <source>Are you sure you want to set ALL devices to '%1' (%2 Ch) mode?</source>
        <translation>TÜM cihazları '%1' (%2 Kanal) moduna ayarlamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Universal Update</source>
        <translation>Toplu Güncelleme</translation>
    </message>
</context>
<context>
    <name>DistributeSpacingDialog</name>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Yatay Dağıt</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Dikey Dağıt</translation>
    </message>
    <message>
        <source>Spacing between items:</source>
        <translation>Öğeler arası boşluk:</translation>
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
        <translation>Parlak.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
</context>
<context>
    <name>FeedBackWindow</name>
    <message>
        <source>Feedback</source>
        <translation>Geri Bildirim</translation>
    </message>
</context>
<context>
    <name>FfmpegPipeEncoder</name>
    <message>
        <source>The video encoder (ffmpeg) could not be started:
%1</source>
        <translation>Video kodlayıcı (ffmpeg) başlatılamadı:
%1</translation>
    </message>
    <message>
        <source>ffmpeg closed unexpectedly.</source>
        <translation>ffmpeg beklenmedik şekilde kapandı.</translation>
    </message>
    <message>
        <source>A frame could not be written to ffmpeg.
%1</source>
        <translation>Bir kare ffmpeg'e yazılamadı.
%1</translation>
    </message>
    <message>
        <source>ffmpeg is not accepting frames.
%1</source>
        <translation>ffmpeg kare kabul etmiyor.
%1</translation>
    </message>
    <message>
        <source>The encoder is not open.</source>
        <translation>Kodlayıcı açık değil.</translation>
    </message>
    <message>
        <source>The temporary file could not be moved:
%1</source>
        <translation>Geçici dosya taşınamadı:
%1</translation>
    </message>
    <message>
        <source>ffmpeg timed out.</source>
        <translation>ffmpeg zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>Could not open the file for writing:
%1
%2</source>
        <translation>Dosya yazmak için açılamadı:
%1
%2</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The file changed while it was being copied: %1</source>
        <translation>Dosya kopyalanırken değişti: %1</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>File: %1</source>
        <translation>Dosya: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Neden: %1</translation>
    </message>
</context>
<context>
    <name>FixtureLayout2DView</name>
    <message>
        <source>No layout</source>
        <translation>Yerleşim yok</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Yay</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
</context>
<context>
    <name>FixturePreviewWindow</name>
    <message>
        <source>Fixture Preview</source>
        <translation>Fikstür Önizleme</translation>
    </message>
    <message>
        <source>2D Layout</source>
        <translation>2B Yerleşim</translation>
    </message>
    <message>
        <source>3D Preview</source>
        <translation>3B Önizleme</translation>
    </message>
    <message>
        <source>Items: %1    X: %2  Y: %3  Z: %4</source>
        <translation>Öğe: %1    X: %2  Y: %3  Z: %4</translation>
    </message>
    <message>
        <source>    Arc: %1deg  R: %2</source>
        <translation>    Yay: %1°  R: %2</translation>
    </message>
    <message>
        <source>    Min gap: %1 / LED %2 %3</source>
        <translation>    En az aralık: %1 / LED %2 %3</translation>
    </message>
    <message>
        <source>(OVERLAP)</source>
        <translation>(ÇAKIŞMA)</translation>
    </message>
    <message>
        <source>(OK)</source>
        <translation>(TAMAM)</translation>
    </message>
</context>
<context>
    <name>FixtureWindow</name>
    <message>
        <source>Layout Map</source>
        <translation>Yerleşim Haritası</translation>
    </message>
    <message>
        <source>Count X:</source>
        <translation>X Sayısı:</translation>
    </message>
    <message>
        <source>Count Y:</source>
        <translation>Y Sayısı:</translation>
    </message>
    <message>
        <source>Count Z:</source>
        <translation>Z Sayısı:</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>X Ofseti:</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>Y Ofseti:</translation>
    </message>
    <message>
        <source>Offset Z:</source>
        <translation>Z Ofseti:</translation>
    </message>
    <message>
        <source>Start Distance of Z:</source>
        <translation>Z Başlangıç Mesafesi:</translation>
    </message>
    <message>
        <source>Address Configuration</source>
        <translation>Adres Yapılandırması</translation>
    </message>
    <message>
        <source>X-Y Pattern:</source>
        <translation>X-Y Deseni:</translation>
    </message>
    <message>
        <source>Bottom Left to Bottom Right</source>
        <translation>Sol Alttan Sağ Alta</translation>
    </message>
    <message>
        <source>Bottom Left to Top Left</source>
        <translation>Sol Alttan Sol Üste</translation>
    </message>
    <message>
        <source>Bottom Right to Bottom Left</source>
        <translation>Sağ Alttan Sol Alta</translation>
    </message>
    <message>
        <source>Bottom Right to Top Right</source>
        <translation>Sağ Alttan Sağ Üste</translation>
    </message>
    <message>
        <source>Top Left to Bottom Left</source>
        <translation>Sol Üstten Sol Alta</translation>
    </message>
    <message>
        <source>Top Left to Top Right</source>
        <translation>Sol Üstten Sağ Üste</translation>
    </message>
    <message>
        <source>Top Right to Bottom Right</source>
        <translation>Sağ Üstten Sağ Alta</translation>
    </message>
    <message>
        <source>Top Right to Top Left</source>
        <translation>Sağ Üstten Sol Üste</translation>
    </message>
    <message>
        <source>Z Pattern:</source>
        <translation>Z Deseni:</translation>
    </message>
    <message>
        <source>Front to Back</source>
        <translation>Önden Arkaya</translation>
    </message>
    <message>
        <source>Back to Front</source>
        <translation>Arkadan Öne</translation>
    </message>
    <message>
        <source>With Serpentine</source>
        <translation>Zikzak (Serpantin)</translation>
    </message>
    <message>
        <source>Channel Start Address:</source>
        <translation>Kanal Başlangıç Adresi:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Fixture Settings</source>
        <translation>Fikstür Ayarları</translation>
    </message>
    <message>
        <source>Fixture Name</source>
        <translation>Fikstür Adı</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation>Hedef Grup</translation>
    </message>
    <message>
        <source>Target Corvane</source>
        <translation>Hedef Corvane</translation>
    </message>
    <message>
        <source>Shape Type</source>
        <translation>Şekil Türü</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Yay</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Yarıçap</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Başlangıç Açısı</translation>
    </message>
    <message>
        <source>End Angle</source>
        <translation>Bitiş Açısı</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Aydınlatma</translation>
    </message>
    <message>
        <source>LED Channel:</source>
        <translation>LED Kanalı:</translation>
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
        <translation>Kn. 1:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>Soğuk Beyaz</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>Sıcak Beyaz</translation>
    </message>
    <message>
        <source>Ch. 2:</source>
        <translation>Kn. 2:</translation>
    </message>
    <message>
        <source>Ch. 3:</source>
        <translation>Kn. 3:</translation>
    </message>
    <message>
        <source>Ch. 4:</source>
        <translation>Kn. 4:</translation>
    </message>
    <message>
        <source>Ch. 5:</source>
        <translation>Kn. 5:</translation>
    </message>
    <message>
        <source>Ch. 6:</source>
        <translation>Kn. 6:</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>Kinetik</translation>
    </message>
    <message>
        <source>Kinetic Channel</source>
        <translation>Kinetik Kanal</translation>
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
        <translation>Kinetik Rol</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Anahtar</translation>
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
        <translation>Hız</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Pump Power</source>
        <translation>Pompa Gücü</translation>
    </message>
    <message>
        <source>Channel Function</source>
        <translation>Kanal İşlevi</translation>
    </message>
    <message>
        <source>R Channel</source>
        <translation>R Kanalı</translation>
    </message>
    <message>
        <source>G Channel</source>
        <translation>G Kanalı</translation>
    </message>
    <message>
        <source>B Channel</source>
        <translation>B Kanalı</translation>
    </message>
    <message>
        <source>Mean R-G Channels</source>
        <translation>R-G Kanalları Ortalaması</translation>
    </message>
    <message>
        <source>Mean R-B Channels</source>
        <translation>R-B Kanalları Ortalaması</translation>
    </message>
    <message>
        <source>Mean G-B Channels</source>
        <translation>G-B Kanalları Ortalaması</translation>
    </message>
    <message>
        <source>Mean R-G-B Channels</source>
        <translation>R-G-B Kanalları Ortalaması</translation>
    </message>
    <message>
        <source>Minimum Channel Value</source>
        <translation>En Düşük Kanal Değeri</translation>
    </message>
    <message>
        <source>Median Channel Value</source>
        <translation>Medyan Kanal Değeri</translation>
    </message>
    <message>
        <source>Maximum Channel Value</source>
        <translation>En Yüksek Kanal Değeri</translation>
    </message>
    <message>
        <source>Animation Related</source>
        <translation>Animasyona Bağlı</translation>
    </message>
    <message>
        <source>Bit Resolution</source>
        <translation>Bit Çözünürlüğü</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 bit</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bit</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Yerleşim</translation>
    </message>
    <message>
        <source>Edit Fixture</source>
        <translation>Fikstürü Düzenle</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Değişiklikleri Uygula</translation>
    </message>
    <message>
        <source>Add New Fixture</source>
        <translation>Yeni Fikstür Ekle</translation>
    </message>
    <message>
        <source>Add &amp;&amp; Close</source>
        <translation>Ekle ve Kapat</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Fixture name cannot be left blank!</source>
        <translation>Fikstür adı boş bırakılamaz!</translation>
    </message>
    <message>
        <source>A fixture cannot be created without a group!</source>
        <translation>Grup olmadan fikstür oluşturulamaz!</translation>
    </message>
    <message>
        <source>You cannot deselect an existing channel.</source>
        <translation>Mevcut bir kanalın seçimi kaldırılamaz.</translation>
    </message>
    <message>
        <source>Channel Start Address cannot be greater than Channel Limit!</source>
        <translation>Kanal başlangıç adresi kanal sınırından büyük olamaz!</translation>
    </message>
    <message>
        <source>Each count must lie between 1 and %1.</source>
        <translation>Her sayı 1 ile %1 arasında olmalıdır.</translation>
    </message>
    <message>
        <source>Offsets and the start distance of Z must lie between 0 and %1.</source>
        <translation>Ofsetler ve Z başlangıç mesafesi 0 ile %1 arasında olmalıdır.</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Kaydet ve Kapat</translation>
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
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Konum Y</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Konum X</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>X Repeater</source>
        <translation>X Tekrarlayıcı</translation>
    </message>
    <message>
        <source>Y Repeater</source>
        <translation>Y Tekrarlayıcı</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tümünü Sıfırla</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Görünüm Seçenekleri</translation>
    </message>
    <message>
        <source>Effect Color</source>
        <translation>Efekt Rengi</translation>
    </message>
    <message>
        <source>Neon Effect</source>
        <translation>Neon Efekti</translation>
    </message>
    <message>
        <source>Select Effect Color</source>
        <translation>Efekt Rengini Seç</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>GrayScale</source>
        <translation>Gri tonlama</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Ters çevrilmiş</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepya</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Yüksek kontrast</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Bulanıklaştır</translation>
    </message>
    <message>
        <source>Edge Detect</source>
        <translation>Kenar algılama</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pikselleştir</translation>
    </message>
    <message>
        <source>Neon Glow</source>
        <translation>Neon parıltı</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Ayna</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarla</translation>
    </message>
    <message>
        <source>Frame Editor</source>
        <translation>Kare Düzenleyici</translation>
    </message>
</context>
<context>
    <name>FramePanels</name>
    <message>
        <source>Reset all parameters to defaults</source>
        <translation>Tüm parametreleri varsayılana sıfırla</translation>
    </message>
</context>
<context>
    <name>GroupsTreeWidget</name>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Grubu Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Change Group Color</source>
        <translation>Grup Rengini Değiştir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Groups / Corvanes / Fixtures</source>
        <translation>Gruplar / Corvane'ler / Fikstürler</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>Yeni Grup Ekle</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Grup Adı:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>IloServiceClient</name>
    <message>
        <source>The installed AI service is outdated and does not support this version of the application.

It will be reinstalled.</source>
        <translation>Yüklü yapay zekâ hizmeti eski ve uygulamanın bu sürümünü desteklemiyor.

Yeniden yüklenecek.</translation>
    </message>
    <message>
        <source>Service exited unexpectedly (code %1).</source>
        <translation>Hizmet beklenmedik şekilde sonlandı (kod %1).</translation>
    </message>
    <message>
        <source>Port %1 is in use by a program of another user; it was not used as the AI service.</source>
        <translation>Port %1 başka bir kullanıcının programı tarafından kullanılıyor; yapay zekâ hizmeti olarak kullanılmadı.</translation>
    </message>
    <message>
        <source>IloAIService.exe not found. Place the 'IloAIService' folder next to the application executable.</source>
        <translation>IloAIService.exe bulunamadı. 'IloAIService' klasörünü uygulamanın çalıştırılabilir dosyasının yanına koyun.</translation>
    </message>
    <message>
        <source>Could not connect to IloAIService on port %1.</source>
        <translation>%1 numaralı porttaki IloAIService'e bağlanılamadı.</translation>
    </message>
</context>
<context>
    <name>IloServiceInstaller</name>
    <message>
        <source>An installation is already in progress...</source>
        <translation>Zaten devam eden bir kurulum var...</translation>
    </message>
    <message>
        <source>Permission denied: no writable folder was found for the AI service.

The folder
%1
could not be created or written to. Check that your user profile folder is accessible and not full, then try again.</source>
        <translation>İzin reddedildi: yapay zekâ hizmeti için yazılabilir bir klasör bulunamadı.

Klasör
%1
oluşturulamadı veya yazılamadı. Kullanıcı profili klasörünüzün erişilebilir ve dolu olmadığını kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Permission denied: the download folder is not writable:
%1

The installation was cancelled; nothing was changed.</source>
        <translation>İzin reddedildi: indirme klasörü yazılabilir değil:
%1

Kurulum iptal edildi; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Not enough free disk space. About %1 GB is required on:
%2</source>
        <translation>Yeterli boş disk alanı yok. Şurada yaklaşık %1 GB gerekiyor:
%2</translation>
    </message>
    <message>
        <source>The download did not start.

The server could not be reached, or a security product is blocking the connection.

Address:
%1</source>
        <translation>İndirme başlamadı.

Sunucuya ulaşılamadı veya bir güvenlik yazılımı bağlantıyı engelliyor.

Adres:
%1</translation>
    </message>
    <message>
        <source>Permission denied: could not create the download file:
%1

Windows did not allow writing to this folder (%2).
The installation was cancelled; nothing was changed.</source>
        <translation>İzin reddedildi: indirme dosyası oluşturulamadı:
%1

Sistem bu klasöre yazmaya izin vermedi (%2).
Kurulum iptal edildi; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Could not create the download file:
%1

Reason: %2

The installation was cancelled; nothing was changed.</source>
        <translation>İndirme dosyası oluşturulamadı:
%1

Neden: %2

Kurulum iptal edildi; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Checking package information...</source>
        <translation>Paket bilgileri kontrol ediliyor...</translation>
    </message>
    <message>
        <source>Connecting to the download server...</source>
        <translation>İndirme sunucusuna bağlanılıyor...</translation>
    </message>
    <message>
        <source>Resuming download at %1 MB...</source>
        <translation>İndirme %1 MB'tan devam ediyor...</translation>
    </message>
    <message>
        <source>Failed to write the downloaded data to disk:
%1

Reason: %2
The disk may be full.</source>
        <translation>İndirilen veriler diske yazılamadı:
%1

Neden: %2
Disk dolu olabilir.</translation>
    </message>
    <message>
        <source>Downloading AI service: %1 MB</source>
        <translation>Yapay zekâ hizmeti indiriliyor: %1 MB</translation>
    </message>
    <message>
        <source>Downloading AI service: %1%  (%2 / %3 MB)</source>
        <translation>Yapay zekâ hizmeti indiriliyor: %1%  (%2 / %3 MB)</translation>
    </message>
    <message>
        <source>Connection problem (%1). Retrying in %2 s... (%3/%4)</source>
        <translation>Bağlantı sorunu (%1). %2 sn sonra yeniden denenecek... (%3/%4)</translation>
    </message>
    <message>
        <source>Failed to write the downloaded data to disk:
%1

The disk may be full.</source>
        <translation>İndirilen veriler diske yazılamadı:
%1

Disk dolu olabilir.</translation>
    </message>
    <message>
        <source>The download could not be resumed. Please try again.</source>
        <translation>İndirme sürdürülemedi. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>The download could not be completed. Please try again.</source>
        <translation>İndirme tamamlanamadı. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>The download server returned an error (HTTP %1).

The AI service package could not be downloaded. Please try again later.

Address:
%2</source>
        <translation>İndirme sunucusu bir hata döndürdü (HTTP %1).

Yapay zekâ hizmeti paketi indirilemedi. Lütfen daha sonra tekrar deneyin.

Adres:
%2</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>İndirme başarısız: %1</translation>
    </message>
    <message>
        <source>The download server sent an invalid response.</source>
        <translation>İndirme sunucusu geçersiz bir yanıt gönderdi.</translation>
    </message>
    <message>
        <source>The download is incomplete (%1 of %2 MB). Please try again.</source>
        <translation>İndirme eksik (%1 / %2 MB). Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>The downloaded package has an unexpected size and was deleted. Please try again.</source>
        <translation>İndirilen paketin boyutu beklenmedik olduğu için silindi. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>The download did not complete; no data was received.</source>
        <translation>İndirme tamamlanmadı; hiç veri alınmadı.</translation>
    </message>
    <message>
        <source>The downloaded AI service package is damaged or incomplete, so it was not installed.

Details: %1

The damaged file has been deleted. Please try again; the package will be downloaded again.</source>
        <translation>İndirilen yapay zekâ hizmeti paketi hasarlı veya eksik olduğu için kurulmadı.

Ayrıntılar: %1

Hasarlı dosya silindi. Lütfen tekrar deneyin; paket yeniden indirilecek.</translation>
    </message>
    <message>
        <source>Verifying the downloaded package: %1%</source>
        <translation>İndirilen paket doğrulanıyor: %1%</translation>
    </message>
    <message>
        <source>Extracting %1%  -  %2</source>
        <translation>Çıkarılıyor %1%  -  %2</translation>
    </message>
    <message>
        <source>Verifying the downloaded package...</source>
        <translation>İndirilen paket doğrulanıyor...</translation>
    </message>
    <message>
        <source>The AI service package could not be extracted.

Details: %1

The downloaded file has been deleted. Check that there is enough free disk space and try again.</source>
        <translation>Yapay zekâ hizmeti paketi çıkarılamadı.

Ayrıntılar: %1

İndirilen dosya silindi. Yeterli boş disk alanı olduğunu kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>The archive was extracted but the package is incomplete (IloAIService.exe or its _internal folder is missing).

The downloaded file has been deleted. Please try again.</source>
        <translation>Arşiv çıkarıldı ancak paket eksik (IloAIService.exe veya _internal klasörü yok).

İndirilen dosya silindi. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>The previous AI service files could not be replaced:
%1

IloAIService.exe may still be running. Close it (or restart the computer) and try again.</source>
        <translation>Önceki yapay zekâ hizmeti dosyaları değiştirilemedi:
%1

IloAIService.exe hâlâ çalışıyor olabilir. Kapatın (veya bilgisayarı yeniden başlatın) ve tekrar deneyin.</translation>
    </message>
    <message>
        <source>Could not move the AI service into place:
%1</source>
        <translation>Yapay zekâ hizmeti yerine taşınamadı:
%1</translation>
    </message>
    <message>
        <source>The AI service was extracted but could not be registered:
%1</source>
        <translation>Yapay zekâ hizmeti çıkarıldı ancak kaydedilemedi:
%1</translation>
    </message>
    <message>
        <source>AI service installed.</source>
        <translation>Yapay zekâ hizmeti kuruldu.</translation>
    </message>
    <message>
        <source>AI service not set up.

No download server is configured for the AI service (setting "%1"), so it cannot be installed or updated.

To set one up, close the program and enter the server's address in the settings file
%2
as the key "%3" in the section [%4]. A service already installed on this computer is used instead when the program is started with the environment variable ILOAI_SERVICE_EXE naming its program.</source>
        <translation>AI hizmeti kurulmadı.

AI hizmeti için bir indirme sunucusu ayarlanmamış (ayar "%1"), bu yüzden kurulamıyor ve güncellenemiyor.

Bir sunucu ayarlamak için programı kapatın ve sunucunun adresini ayar dosyasına
%2
[%4] bölümünde "%3" anahtarı olarak girin. Program, kendi programını gösteren ILOAI_SERVICE_EXE ortam değişkeniyle başlatılırsa bunun yerine bu bilgisayarda zaten kurulu olan bir hizmet kullanılır.</translation>
    </message>
</context>
<context>
    <name>ImageAdjustmentRows</name>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Açık Tonlar</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Gölgeler</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Canlılık</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
</context>
<context>
    <name>ImageOverlayItem</name>
    <message>
        <source>Bring to Front</source>
        <translation>Öne Getir</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Arkaya Gönder</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>En Boy Oranını Koru</translation>
    </message>
    <message>
        <source>Reset to Original Size</source>
        <translation>Orijinal Boyuta Sıfırla</translation>
    </message>
    <message>
        <source>Offset / Resize...</source>
        <translation>Ofset / Yeniden Boyutlandır...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Resmi Kaydet</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Resmi Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi Aç</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Opak</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Saydam</translation>
    </message>
</context>
<context>
    <name>ImageUpdateDialog</name>
    <message>
        <source>Update Image</source>
        <translation>Resmi Güncelle</translation>
    </message>
    <message>
        <source>Images in patch</source>
        <translation>Patch'teki resimler</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Reset Adjustments</source>
        <translation>Ayarları Sıfırla</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Resim %1</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Önizleme yok</translation>
    </message>
    <message>
        <source>Item box: %1 x %2  (%3)      Source: %4 x %5  (%6)</source>
        <translation>Öğe kutusu: %1 x %2  (%3)      Kaynak: %4 x %5  (%6)</translation>
    </message>
    <message>
        <source>      [source replaced]</source>
        <translation>      [kaynak değiştirildi]</translation>
    </message>
    <message>
        <source>      [no source file - use Browse]</source>
        <translation>      [kaynak dosya yok - Gözat'ı kullanın]</translation>
    </message>
    <message>
        <source>Select Replacement Image</source>
        <translation>Yeni Resmi Seç</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;All Files (*)</source>
        <translation>Resimler (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Could not read the selected file.</source>
        <translation>Seçilen dosya okunamadı.</translation>
    </message>
</context>
<context>
    <name>JsonFile</name>
    <message>
        <source>The file is too large (%1 bytes).</source>
        <translation>Dosya çok büyük (%1 bayt).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at byte %2. It may be cut short or of another kind.</source>
        <translation>Dosya geçerli bir JSON değil: %2. baytta %1. Yarım kalmış ya da başka türde bir dosya olabilir.</translation>
    </message>
    <message>
        <source>The file holds no JSON object.</source>
        <translation>Dosya bir JSON nesnesi içermiyor.</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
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
        <translation>Nokta / Piksel</translation>
    </message>
    <message>
        <source>Linear / Bar / Tube</source>
        <translation>Lineer / Bar / Tüp</translation>
    </message>
    <message>
        <source>Strip &amp; Neon (flexible)</source>
        <translation>Şerit ve Neon (esnek)</translation>
    </message>
    <message>
        <source>Wall Washer &amp; Grazer</source>
        <translation>Wall Washer ve Grazer</translation>
    </message>
    <message>
        <source>Floodlight</source>
        <translation>Projektör</translation>
    </message>
    <message>
        <source>Panel / Blinder</source>
        <translation>Panel / Blinder</translation>
    </message>
    <message>
        <source>My Fixtures</source>
        <translation>Fikstürlerim</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Dynamic White</source>
        <translation>Dinamik Beyaz</translation>
    </message>
    <message>
        <source>Mono %1</source>
        <translation>Mono %1</translation>
    </message>
    <message>
        <source> (linear)</source>
        <translation> (lineer)</translation>
    </message>
    <message>
        <source> (point)</source>
        <translation> (nokta)</translation>
    </message>
    <message>
        <source>Direct view (emissive)</source>
        <translation>Doğrudan görünüm (ışık yayan)</translation>
    </message>
    <message>
        <source>Indirect wash / graze</source>
        <translation>Dolaylı wash / graze</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Hibrit</translation>
    </message>
    <message>
        <source>%1 lm / pixel</source>
        <translation>%1 lm / piksel</translation>
    </message>
    <message>
        <source>%1 K (calibrated)</source>
        <translation>%1 K (kalibre)</translation>
    </message>
    <message>
        <source>up to ×%1 on single colours</source>
        <translation>tek renklerde ×%1'e kadar</translation>
    </message>
    <message>
        <source>%1-bit (%2 steps)</source>
        <translation>%1 bit (%2 adım)</translation>
    </message>
    <message>
        <source>DC (flicker-free)</source>
        <translation>DC (titreşimsiz)</translation>
    </message>
    <message>
        <source>%1 kbps · %2 µs reset</source>
        <translation>%1 kbps · %2 µs sıfırlama</translation>
    </message>
    <message>
        <source> (regulated, no drop)</source>
        <translation> (regüleli, düşüş yok)</translation>
    </message>
    <message>
        <source> (constant voltage)</source>
        <translation> (sabit voltaj)</translation>
    </message>
    <message>
        <source>Fixture archetype</source>
        <translation>Fikstür temel tipi</translation>
    </message>
    <message>
        <source>Dimensions (mm)</source>
        <translation>Boyutlar (mm)</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>Uzunluk (mm)</translation>
    </message>
    <message>
        <source>Pixel pitch</source>
        <translation>Piksel aralığı</translation>
    </message>
    <message>
        <source>LED chips per pixel</source>
        <translation>Piksel başına LED çip</translation>
    </message>
    <message>
        <source>Inter-fixture gap (mm)</source>
        <translation>Fikstürler arası boşluk (mm)</translation>
    </message>
    <message>
        <source>Diffuser / cover</source>
        <translation>Difüzör / kapak</translation>
    </message>
    <message>
        <source>Housing finish</source>
        <translation>Gövde yüzeyi</translation>
    </message>
    <message>
        <source>Wall setback</source>
        <translation>Duvara uzaklık</translation>
    </message>
    <message>
        <source>Optical mode</source>
        <translation>Optik mod</translation>
    </message>
    <message>
        <source>Luminous flux</source>
        <translation>Işık akısı</translation>
    </message>
    <message>
        <source>Peak intensity CBCP (cd)</source>
        <translation>Tepe ışık şiddeti CBCP (cd)</translation>
    </message>
    <message>
        <source>Direct-view luminance</source>
        <translation>Doğrudan görüş parlaklığı</translation>
    </message>
    <message>
        <source>Beam angle (50%)</source>
        <translation>Huzme açısı (yüzde 50)</translation>
    </message>
    <message>
        <source>Field angle (10%)</source>
        <translation>Alan açısı (yüzde 10)</translation>
    </message>
    <message>
        <source>Beam tilt towards wall</source>
        <translation>Duvara doğru eğim</translation>
    </message>
    <message>
        <source>Diffuser transmittance</source>
        <translation>Difüzör geçirgenliği</translation>
    </message>
    <message>
        <source>Colour engine</source>
        <translation>Renk motoru</translation>
    </message>
    <message>
        <source>Emitters (nm / CCT)</source>
        <translation>Yayıcılar (nm / CCT)</translation>
    </message>
    <message>
        <source>Relative channel flux</source>
        <translation>Göreli kanal akısı</translation>
    </message>
    <message>
        <source>Factory RGB white point</source>
        <translation>Fabrika RGB beyaz noktası</translation>
    </message>
    <message>
        <source>Colour rendering (CRI Ra)</source>
        <translation>Renk sunumu (CRI Ra)</translation>
    </message>
    <message>
        <source>3-ch personality white</source>
        <translation>3 kanal modunda beyaz</translation>
    </message>
    <message>
        <source>Dim-to-warm range</source>
        <translation>Dim-to-warm aralığı</translation>
    </message>
    <message>
        <source>True Color power allocation</source>
        <translation>True Color güç dağılımı</translation>
    </message>
    <message>
        <source>Chip-to-chip deviation</source>
        <translation>Çipler arası sapma</translation>
    </message>
    <message>
        <source>Virtual CTO range (K)</source>
        <translation>Sanal CTO aralığı (K)</translation>
    </message>
    <message>
        <source>Signal protocol</source>
        <translation>Sinyal protokolü</translation>
    </message>
    <message>
        <source>Driver IC</source>
        <translation>Sürücü IC</translation>
    </message>
    <message>
        <source>Grayscale depth</source>
        <translation>Gri ton derinliği</translation>
    </message>
    <message>
        <source>DMX → light curve</source>
        <translation>DMX → ışık eğrisi</translation>
    </message>
    <message>
        <source>PWM refresh</source>
        <translation>PWM yenileme</translation>
    </message>
    <message>
        <source>Data rate / reset</source>
        <translation>Veri hızı / sıfırlama</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Besleme</translation>
    </message>
    <message>
        <source>Max single-feed run</source>
        <translation>Tek beslemeyle en uzun hat</translation>
    </message>
    <message>
        <source>Power per pixel</source>
        <translation>Piksel başına güç</translation>
    </message>
    <message>
        <source>Power-on / addressing colours</source>
        <translation>Açılış / adresleme renkleri</translation>
    </message>
    <message>
        <source>DMX personalities</source>
        <translation>DMX modları</translation>
    </message>
    <message>
        <source>Ingress protection</source>
        <translation>Koruma sınıfı</translation>
    </message>
    <message>
        <source>Max ambient (thermal derating)</source>
        <translation>En yüksek ortam sıcaklığı (termal düşüm)</translation>
    </message>
    <message>
        <source>Lumen maintenance L70</source>
        <translation>Işık akısı korunumu L70</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
</context>
<context>
    <name>LedGraphView</name>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi Aç</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Küme</translation>
    </message>
    <message>
        <source>Uncluster</source>
        <translation>Kümeyi Dağıt</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation>Kümeyi Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Cluster Color</source>
        <translation>Küme Rengi</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>En Boy Oranını Koru</translation>
    </message>
    <message>
        <source>Offset / Resize...</source>
        <translation>Ofset / Yeniden Boyutlandır...</translation>
    </message>
</context>
<context>
    <name>LedItem</name>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>En Boy Oranını Koru</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Offset / Resize...</source>
        <translation>Ofset / Yeniden Boyutlandır...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Küme</translation>
    </message>
    <message>
        <source>Uncluster</source>
        <translation>Kümeyi Dağıt</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation>Kümeyi Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Cluster Color</source>
        <translation>Küme Rengi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi Aç</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
</context>
<context>
    <name>LedLibraryData</name>
    <message>
        <source>Generic</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Pixel strips &amp; dots (by driver IC)</source>
        <translation>Piksel şeritler ve noktalar (sürücü IC'ye göre)</translation>
    </message>
    <message>
        <source>Türkiye &amp; regional</source>
        <translation>Türkiye ve bölge</translation>
    </message>
    <message>
        <source>Global architectural &amp; media</source>
        <translation>Küresel mimari ve medya</translation>
    </message>
    <message>
        <source>User Library</source>
        <translation>Kullanıcı Kütüphanesi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Application / optic</source>
        <translation>Uygulama / optik</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Huzme</translation>
    </message>
    <message>
        <source>Colour engine</source>
        <translation>Renk motoru</translation>
    </message>
    <message>
        <source>Colour temperature</source>
        <translation>Renk sıcaklığı</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Kapak</translation>
    </message>
    <message>
        <source>Cover / profile</source>
        <translation>Kapak / profil</translation>
    </message>
    <message>
        <source>DMX pixel engine</source>
        <translation>DMX piksel motoru</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Driver IC</source>
        <translation>Sürücü IC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>LED density</source>
        <translation>LED yoğunluğu</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Model / optic</source>
        <translation>Model / optik</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modüller</translation>
    </message>
    <message>
        <source>Node spacing</source>
        <translation>Düğüm aralığı</translation>
    </message>
    <message>
        <source>Optic</source>
        <translation>Optik</translation>
    </message>
    <message>
        <source>Pixel layout</source>
        <translation>Piksel düzeni</translation>
    </message>
    <message>
        <source>Pixel pitch</source>
        <translation>Piksel aralığı</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Şekil</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Besleme</translation>
    </message>
    <message>
        <source>Supply / density</source>
        <translation>Besleme / yoğunluk</translation>
    </message>
    <message>
        <source>White chip</source>
        <translation>Beyaz çip</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>Ideal sRGB (classic look)</source>
        <translation>İdeal sRGB (klasik görünüm)</translation>
    </message>
    <message>
        <source>RGB pixel (SMD 5050)</source>
        <translation>RGB piksel (SMD 5050)</translation>
    </message>
    <message>
        <source>RGBW pixel</source>
        <translation>RGBW piksel</translation>
    </message>
    <message>
        <source>RGB + CW + WW pixel</source>
        <translation>RGB + CW + WW piksel</translation>
    </message>
    <message>
        <source>Dynamic white (CW + WW)</source>
        <translation>Dinamik beyaz (CW + WW)</translation>
    </message>
    <message>
        <source>Monochrome white</source>
        <translation>Tek renk beyaz</translation>
    </message>
    <message>
        <source>RGBA pixel (amber)</source>
        <translation>RGBA piksel (amber)</translation>
    </message>
    <message>
        <source>Linear RGBW wall washer / grazer</source>
        <translation>Doğrusal RGBW duvar yıkayıcı / sıyırıcı</translation>
    </message>
    <message>
        <source>RGBW floodlight</source>
        <translation>RGBW projektör</translation>
    </message>
    <message>
        <source>Point / dot</source>
        <translation>Nokta</translation>
    </message>
    <message>
        <source>Linear / tube</source>
        <translation>Doğrusal / tüp</translation>
    </message>
    <message>
        <source>Bare PCB (IP20)</source>
        <translation>Açık PCB (IP20)</translation>
    </message>
    <message>
        <source>Silicone coated (IP65)</source>
        <translation>Silikon kaplı (IP65)</translation>
    </message>
    <message>
        <source>Alu profile + clear cover</source>
        <translation>Alüminyum profil + şeffaf kapak</translation>
    </message>
    <message>
        <source>Alu profile + opal cover</source>
        <translation>Alüminyum profil + opal kapak</translation>
    </message>
    <message>
        <source>Silicone neon flex (opal)</source>
        <translation>Silikon neon flex (opal)</translation>
    </message>
    <message>
        <source>Clear lens (direct view)</source>
        <translation>Şeffaf lens (doğrudan görüş)</translation>
    </message>
    <message>
        <source>Opal dome (diffused)</source>
        <translation>Opal kubbe (dağınık)</translation>
    </message>
    <message>
        <source>Warm white 3000 K</source>
        <translation>Sıcak beyaz 3000 K</translation>
    </message>
    <message>
        <source>Neutral white 4000 K</source>
        <translation>Nötr beyaz 4000 K</translation>
    </message>
    <message>
        <source>Cool white 6500 K</source>
        <translation>Soğuk beyaz 6500 K</translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation> (özel)</translation>
    </message>
</context>
<context>
    <name>LedLibraryDialog</name>
    <message>
        <source>LED Fixture Library</source>
        <translation>LED Fikstür Kütüphanesi</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Gruplama ölçütü</translation>
    </message>
    <message>
        <source>Fixture type</source>
        <translation>Fikstür türü</translation>
    </message>
    <message>
        <source>Brand &amp; supply</source>
        <translation>Marka ve besleme</translation>
    </message>
    <message>
        <source>Fixture type: groups the library by the shape of the fixture (dot, linear, strip, wall washer...).</source>
        <translation>Fikstür türü: kütüphaneyi fikstürün şekline göre gruplar (nokta, lineer, şerit, wall washer...).</translation>
    </message>
    <message>
        <source>Brand &amp; supply: the classic category -&gt; brand -&gt; series list.</source>
        <translation>Marka ve besleme: klasik kategori -&gt; marka -&gt; seri listesi.</translation>
    </message>
    <message>
        <source>Search brand, series, IC, optic… (e.g. Sword, WS2814, 10x60)</source>
        <translation>Marka, seri, IC, optik ara… (ör. Sword, WS2814, 10x60)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>● drives the simulation    ≈ estimated (not in the datasheet)</source>
        <translation>● simülasyonu belirler    ≈ tahmini (veri sayfasında yok)</translation>
    </message>
    <message>
        <source>Delete custom fixture</source>
        <translation>Özel fikstürü sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Use this fixture</source>
        <translation>Bu fikstürü kullan</translation>
    </message>
    <message>
        <source>Estimated: not taken from a datasheet. Adjust it in the simulation panel if you know the real value.</source>
        <translation>Tahmini: bir veri sayfasından alınmadı. Gerçek değeri biliyorsanız simülasyon panelinden ayarlayın.</translation>
    </message>
    <message>
        <source>Delete "%1" from your fixture library?</source>
        <translation>"%1" fikstür kütüphanenizden silinsin mi?</translation>
    </message>
</context>
<context>
    <name>LedPatternCreation</name>
    <message>
        <source>Each count must lie between 1 and %1.</source>
        <translation>Her sayı 1 ile %1 arasında olmalıdır.</translation>
    </message>
    <message>
        <source>A fixture can hold at most %1 elements; %2 × %3 × %4 gives %5.</source>
        <translation>Bir fikstür en fazla %1 öğe alır; %2 × %3 × %4 = %5.</translation>
    </message>
    <message>
        <source>The fixture's grid reaches past position %1; use smaller counts or gaps.</source>
        <translation>Fikstürün ızgarası %1 konumunu aşıyor; daha küçük sayılar veya aralıklar kullanın.</translation>
    </message>
    <message>
        <source>The fixture's addresses run past %1 (the last element would start at %2).</source>
        <translation>Fikstürün adresleri %1 değerini aşıyor (son öğe %2 adresinden başlardı).</translation>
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
        <translation>Konum</translation>
    </message>
    <message>
        <source>Position X:</source>
        <translation>Konum X:</translation>
    </message>
    <message>
        <source>Position Y:</source>
        <translation>Konum Y:</translation>
    </message>
    <message>
        <source>Position Z:</source>
        <translation>Konum Z:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>LED Channel:</source>
        <translation>LED Kanalı:</translation>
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
        <translation>Kn. 1:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>Soğuk Beyaz</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>Sıcak Beyaz</translation>
    </message>
    <message>
        <source>Ch. 2:</source>
        <translation>Kn. 2:</translation>
    </message>
    <message>
        <source>Ch. 3:</source>
        <translation>Kn. 3:</translation>
    </message>
    <message>
        <source>Ch. 4:</source>
        <translation>Kn. 4:</translation>
    </message>
    <message>
        <source>Ch. 5:</source>
        <translation>Kn. 5:</translation>
    </message>
    <message>
        <source>Ch. 6:</source>
        <translation>Kn. 6:</translation>
    </message>
    <message>
        <source>Current Group:</source>
        <translation>Geçerli Grup:</translation>
    </message>
    <message>
        <source>Current Fixture:</source>
        <translation>Geçerli Fikstür:</translation>
    </message>
    <message>
        <source>Current Corvane:</source>
        <translation>Geçerli Corvane:</translation>
    </message>
    <message>
        <source>Current Address:</source>
        <translation>Geçerli Adres:</translation>
    </message>
    <message>
        <source>Remove LED</source>
        <translation>LED'i Kaldır</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Gr: %1, Fx: %2, Cor: %3</source>
        <translation>Gr: %1, Fx: %2, Cor: %3</translation>
    </message>
    <message>
        <source>Corvane Full</source>
        <translation>Corvane dolu</translation>
    </message>
    <message>
        <source>The selected Corvane has reached its maximum capacity. Would you like to create a new Corvane and move the LED there?</source>
        <translation>Seçilen Corvane en yüksek kapasitesine ulaştı. Yeni bir Corvane oluşturup LED'i oraya taşımak ister misiniz?</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>Fikstür</translation>
    </message>
</context>
<context>
    <name>LedSimEngine</name>
    <message>
        <source>%1 patch LEDs send a %2 channel, but the selected fixture has no %2 emitter. On site the channel count would not match its DMX personality.</source>
        <translation>%1 patch LED'i bir %2 kanalı gönderiyor, ancak seçilen fikstürde %2 yayıcı yok. Sahada kanal sayısı DMX kişiliğiyle uyuşmaz.</translation>
    </message>
    <message>
        <source>The selected fixture has no RGB emitters; the patch's R/G/B channels drive nothing.</source>
        <translation>Seçilen fikstürde RGB yayıcı yok; patch'in R/G/B kanalları hiçbir şeyi sürmüyor.</translation>
    </message>
    <message>
        <source>%1 LEDs are patched RGB-only: the fixture's W chips stay dark (3-ch personality without Smart White).</source>
        <translation>%1 LED yalnızca RGB olarak patch'lenmiş: fikstürün W çipleri karanlık kalır (Smart White olmadan 3 kanallı kişilik).</translation>
    </message>
    <message>
        <source>%1 LEDs are patched RGB-only: the fixture derives W internally (%2).</source>
        <translation>%1 LED yalnızca RGB olarak patch'lenmiş: fikstür W'yi kendi içinde türetir (%2).</translation>
    </message>
    <message>
        <source>Longest run is %1 m per feed, above the %2 m single-feed limit: blue and green fade first and the far end shifts towards red. Inject power.</source>
        <translation>En uzun hat besleme başına %1 m; tek besleme sınırı olan %2 m'nin üzerinde: önce mavi ve yeşil zayıflar, uzak uç kırmızıya kayar. Ara besleme yapın.</translation>
    </message>
    <message>
        <source>Longest data line has %1 px: the IC chain refreshes at only %2 fps.</source>
        <translation>En uzun veri hattında %1 px var: IC zinciri yalnızca %2 fps ile yenilenir.</translation>
    </message>
    <message>
        <source>A fixture run has %1 px; the manufacturer allows %2 px per line / power supply.</source>
        <translation>Bir fikstür hattında %1 px var; üretici hat / güç kaynağı başına %2 px'e izin veriyor.</translation>
    </message>
    <message>
        <source>Ambient %1 °C is above the fixture's %2 °C rating: thermal derating is active.</source>
        <translation>Ortam sıcaklığı %1 °C, fikstürün %2 °C değerinin üzerinde: termal güç düşürme etkin.</translation>
    </message>
</context>
<context>
    <name>LeftoverSweep</name>
    <message>
        <source>What an interrupted write left could not be removed: %1 (%2)</source>
        <translation>Yarıda kalan bir yazmanın bıraktığı kaldırılamadı: %1 (%2)</translation>
    </message>
    <message>
        <source>What interrupted writes left could not be removed: %1 (%2), and %3 more</source>
        <translation>Yarıda kalan yazmaların bıraktıkları kaldırılamadı: %1 (%2) ve %3 tane daha</translation>
    </message>
    <message>
        <source>it holds entries the program did not write</source>
        <translation>programın yazmadığı girdiler içeriyor</translation>
    </message>
</context>
<context>
    <name>LegacyPatchConverter</name>
    <message>
        <source>Scene item saved with an invalid index (group %1, fixture %2); skipped.</source>
        <translation>Sahne nesnesi geçersiz indeksle kaydedilmiş (grup %1, fikstür %2); atlandı.</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 has more than one scene item; the first one was used.</source>
        <translation>Grup %1 / fikstür %2 için birden fazla sahne nesnesi var; ilki kullanıldı.</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 ("%3") holds no Corvane; not converted.</source>
        <translation>Grup %1 / fikstür %2 ("%3") hiçbir Corvane içermiyor; dönüştürülmedi.</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 ("%3") has no scene item; a default frame was made in the top left corner of the scene so that its pixels are kept. Place it where it belongs.</source>
        <translation>Grup %1 / fikstür %2 ("%3") için sahne nesnesi yok; pikselleri kaybolmasın diye sahnenin sol üst köşesinde varsayılan bir çerçeve oluşturuldu. Onu yerine yerleştirin.</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 ("%3") has %4 Z layers and was split into %5 parts; check the part boundaries of fixtures with depth.</source>
        <translation>Grup %1 / fikstür %2 ("%3") %4 Z katmanı içeriyor ve %5 parçaya bölündü; derinlikli fikstürlerde parça sınırlarını gözden geçirin.</translation>
    </message>
    <message>
        <source>Scene item (group %1 / fixture %2) matches no fixture; skipped.</source>
        <translation>Sahne nesnesi (grup %1 / fikstür %2) hiçbir fikstüre denk gelmiyor; atlandı.</translation>
    </message>
    <message>
        <source>Pixel count not kept: source %1 LEDs / %2 kinetics, result %3 LEDs / %4 kinetics.</source>
        <translation>Piksel sayısı korunmadı: kaynak %1 LED / %2 kinetik, sonuç %3 LED / %4 kinetik.</translation>
    </message>
    <message>
        <source>corePatchData is not an array; the file is damaged or is not a patch file.</source>
        <translation>corePatchData bir dizi değil; dosya bozuk veya bir patch dosyası değil.</translation>
    </message>
</context>
<context>
    <name>LiveWindow</name>
    <message>
        <source>Halvora ILOv2 - Live Output</source>
        <translation>Halvora ILOv2 - Canlı Çıkış</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message>
        <source>Halvora Network Log (*.hlog);;Wireshark capture (*.pcapng);;Comma separated values (*.csv);;Plain text (*.txt)</source>
        <translation>Halvora Ağ Günlüğü (*.hlog);;Wireshark yakalaması (*.pcapng);;Virgülle ayrılmış değerler (*.csv);;Düz metin (*.txt)</translation>
    </message>
    <message>
        <source>File is too short to be a Halvora network log.</source>
        <translation>Dosya bir Halvora ağ günlüğü olamayacak kadar kısa.</translation>
    </message>
    <message>
        <source>This is not a Halvora network log file.</source>
        <translation>Bu bir Halvora ağ günlüğü dosyası değil.</translation>
    </message>
    <message>
        <source>This log was written by a different version of Halvora ILO (file format %1, record size %2; this build expects %3 / %4).</source>
        <translation>Bu günlük Halvora ILO'nun başka bir sürümüyle yazılmış (dosya biçimi %1, kayıt boyutu %2; bu sürüm %3 / %4 bekliyor).</translation>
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
        <translation>Grup 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Sekme 2</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Listeye Ekle</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Kaydet </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save As </source>
        <translation>Farklı Kaydet </translation>
    </message>
    <message>
        <source>Remove 
 from List</source>
        <translation>Listeden
Kaldır</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Bulanıklaştır</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Dama Tahtası</translation>
    </message>
    <message>
        <source>Circle Expand</source>
        <translation>Daire Genişleme</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Çapraz Geçiş</translation>
    </message>
    <message>
        <source>Diamond Wipe</source>
        <translation>Elmas Silme</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Çözülme</translation>
    </message>
    <message>
        <source>Horizontal Strips</source>
        <translation>Yatay Şeritler</translation>
    </message>
    <message>
        <source>Page Curl</source>
        <translation>Sayfa Kıvrılması</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pikselleştir</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Girdap</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efekt</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Solma</translation>
    </message>
    <message>
        <source>Color Palette</source>
        <translation>Renk Paleti</translation>
    </message>
    <message>
        <source>Enhancement</source>
        <translation>İyileştirme</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Zamanlama</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medya</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Patch Editor</source>
        <translation>Patch Düzenleyici</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation>Yeni Patch</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Video Ekle</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Resim Ekle</translation>
    </message>
    <message>
        <source>Add Animation</source>
        <translation>Animasyon Ekle</translation>
    </message>
    <message>
        <source>Open Patch</source>
        <translation>Patch Aç</translation>
    </message>
    <message>
        <source>Save Patch</source>
        <translation>Patch Kaydet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web Sitesi</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Sürüm Notları</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Art-Net Configuration</source>
        <translation>Art-Net Yapılandırması</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>Cihaz Yöneticisi</translation>
    </message>
    <message>
        <source>Network Log</source>
        <translation>Ağ Günlüğü</translation>
    </message>
    <message>
        <source>Inspect Art-Net traffic and see why packets were not sent</source>
        <translation>Art-Net trafiğini inceleyin ve paketlerin neden gönderilmediğini görün</translation>
    </message>
    <message>
        <source>Enable Auto Start</source>
        <translation>Otomatik Başlatmayı Etkinleştir</translation>
    </message>
    <message>
        <source>Disable Auto Start</source>
        <translation>Otomatik Başlatmayı Kapat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Proje Yöneticisi</translation>
    </message>
    <message>
        <source>Open the welcome screen to create, open or switch projects</source>
        <translation>Proje oluşturmak, açmak veya değiştirmek için karşılama ekranını açın</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Diller</translation>
    </message>
    <message>
        <source>Frame Edit</source>
        <translation>Kare Düzenleme</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>White Conf.</source>
        <translation>Beyaz Ayarı</translation>
    </message>
    <message>
        <source>The language files for %1 are missing from this build.</source>
        <translation>%1 dil dosyaları bu derlemede eksik.</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Dil değiştirildi</translation>
    </message>
    <message>
        <source>Screen recording failed.
%1</source>
        <translation>Ekran kaydı başarısız oldu.
%1</translation>
    </message>
    <message>
        <source>Live Screen</source>
        <translation>Canlı Ekran</translation>
    </message>
    <message>
        <source>Stop Live Screen</source>
        <translation>Canlı Ekranı Durdur</translation>
    </message>
    <message>
        <source>Please select a Group and a Scene first.</source>
        <translation>Lütfen önce bir Grup ve bir Sahne seçin.</translation>
    </message>
    <message>
        <source>The recorded file could not be found:
%1</source>
        <translation>Kaydedilen dosya bulunamadı:
%1</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; nothing was changed. Please try again.</source>
        <translation>Çıkış meşgul ve zamanında duraklatılamadı; hiçbir şey değiştirilmedi. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Select Image Source</source>
        <translation>Resim Kaynağı Seç</translation>
    </message>
    <message>
        <source>Select Video Source</source>
        <translation>Video Kaynağı Seç</translation>
    </message>
    <message>
        <source>Source '%1' added successfully.</source>
        <translation>Kaynak '%1' başarıyla eklendi.</translation>
    </message>
    <message>
        <source>Save Patch As</source>
        <translation>Patch'i Farklı Kaydet</translation>
    </message>
    <message>
        <source>HPatch Files (*.hpatch)</source>
        <translation>HPatch Dosyaları (*.hpatch)</translation>
    </message>
    <message>
        <source>New Patch Project</source>
        <translation>Yeni Patch Projesi</translation>
    </message>
    <message>
        <source>Open Animation</source>
        <translation>Animasyon Aç</translation>
    </message>
    <message>
        <source>Halvora Ilo Animation (*.hnm *.hanim)</source>
        <translation>Halvora Ilo Animasyonu (*.hnm *.hanim)</translation>
    </message>
    <message>
        <source>Save Animation As</source>
        <translation>Animasyonu Farklı Kaydet</translation>
    </message>
    <message>
        <source>Halvora Ilo Animation (*.hnm)</source>
        <translation>Halvora Ilo Animasyonu (*.hnm)</translation>
    </message>
    <message>
        <source>Add Source</source>
        <translation>Kaynak Ekle</translation>
    </message>
    <message>
        <source>Open Media Source</source>
        <translation>Medya Kaynağı Aç</translation>
    </message>
    <message>
        <source>Select Project Location</source>
        <translation>Proje Konumunu Seç</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Proje Adı</translation>
    </message>
    <message>
        <source>Enter a name for the new project:</source>
        <translation>Yeni proje için bir ad girin:</translation>
    </message>
    <message>
        <source>Invalid project name: %1</source>
        <translation>Geçersiz proje adı: %1</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Proje Aç</translation>
    </message>
    <message>
        <source>Halvora Project (*.hproj)</source>
        <translation>Halvora Projesi (*.hproj)</translation>
    </message>
    <message>
        <source>Folder / file base name:</source>
        <translation>Klasör / dosya temel adı:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current project?</source>
        <translation>Mevcut projede değişiklikler var. Kaydetmek ister misin?</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Yeni Proje</translation>
    </message>
    <message>
        <source>The folder %1 already holds a project named %2. Replace it with a new, empty project?</source>
        <translation>%1 klasöründe zaten %2 adlı bir proje var. Yeni, boş bir projeyle değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Period Planner</source>
        <translation>Periyod Planner</translation>
    </message>
    <message>
        <source>Live Screen is on
Click to stop it (the red square in the frame stops it too).</source>
        <translation>Canlı Ekran yayını açık
Durdurmak için tıklayın (çerçevedeki kırmızı kare de durdurur).</translation>
    </message>
    <message>
        <source>Live Screen
Opens a green frame on the screen and mirrors its inside live
into the left panel of the selected scene.</source>
        <translation>Canlı Ekran
Ekranda yeşil bir çerçeve açar ve çerçevenin içini seçili
sahnenin sol paneline canlı olarak yansıtır.</translation>
    </message>
    <message>
        <source>The patch editor is still loading a patch; nothing was changed. Please try again when it has finished.</source>
        <translation>Patch düzenleyici hâlâ bir patch yüklüyor; hiçbir şey değiştirilmedi. Yükleme bitince yeniden deneyin.</translation>
    </message>
    <message>
        <source>No autosaved patch is available.</source>
        <translation>Otomatik kaydedilmiş patch yok.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>The current patch will be saved and closed.
Are you sure you want to continue?</source>
        <translation>Geçerli patch kaydedilip kapatılacak.
Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>There is no animation data to save.</source>
        <translation>Kaydedilecek animasyon verisi bulunamadı.</translation>
    </message>
    <message>
        <source>Project saved: %1</source>
        <translation>Proje kaydedildi: %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Hide
Background</source>
        <translation>Arka planı
gizle</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simülasyon</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Tüm Gruplar</translation>
    </message>
    <message>
        <source> Art-Net </source>
        <translation> Art-Net </translation>
    </message>
    <message>
        <source>Please select a group and a scene first.</source>
        <translation>Lütfen önce bir grup ve bir sahne seçin.</translation>
    </message>
    <message>
        <source>Select an animation to add to the list.</source>
        <translation>Listeye eklemek için bir animasyon seçin.</translation>
    </message>
    <message>
        <source>Animation Name</source>
        <translation>Animasyon Adı</translation>
    </message>
    <message>
        <source>Enter a name for the animation:</source>
        <translation>Animasyon için bir ad girin:</translation>
    </message>
    <message>
        <source>Please select an animation to remove.</source>
        <translation>Lütfen kaldırılacak bir animasyon seçin.</translation>
    </message>
    <message>
        <source>Root animations cannot be removed.</source>
        <translation>Temel animasyonlar kaldırılamaz.</translation>
    </message>
    <message>
        <source>The renderer is busy. Please try saving again.</source>
        <translation>İşleyici meşgul. Lütfen yeniden kaydetmeyi deneyin.</translation>
    </message>
    <message>
        <source>Please select an animation to save.</source>
        <translation>Lütfen kaydedilecek bir animasyon seçin.</translation>
    </message>
    <message>
        <source>Animation loaded successfully.</source>
        <translation>Animasyon yüklendi.</translation>
    </message>
    <message>
        <source>The file belongs to the animation "%1"; it is not overwritten. Please choose another file name.</source>
        <translation>Dosya "%1" animasyonuna ait; üzerine yazılmadı. Lütfen başka bir dosya adı seçin.</translation>
    </message>
    <message>
        <source>Animation saved successfully.</source>
        <translation>Animasyon kaydedildi.</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Kaydetmeyi Onayla</translation>
    </message>
    <message>
        <source>This will overwrite the existing file. Are you sure?</source>
        <translation>Mevcut dosyanın üzerine yazılacak. Emin misiniz?</translation>
    </message>
    <message>
        <source>Maximum 100 scenes allowed for performance reasons.</source>
        <translation>Performans nedeniyle en fazla 100 sahneye izin verilir.</translation>
    </message>
    <message>
        <source>✔ Enable Auto Start</source>
        <translation>✔ Otomatik Başlatmayı Etkinleştir</translation>
    </message>
    <message>
        <source>✔ Disable Auto Start</source>
        <translation>✔ Otomatik Başlatmayı Kapat</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Değişiklikleri kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The file belongs to another animation.</source>
        <translation>Dosya başka bir animasyona ait.</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Animasyonu kaydet</translation>
    </message>
    <message>
        <source>The animation could not be saved.</source>
        <translation>Animasyon kaydedilemedi.</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation>Proje kaydedilemedi.</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Kaydetme Başarısız</translation>
    </message>
    <message>
        <source>The patch editor is not available.</source>
        <translation>Patch düzenleyicisi kullanılamıyor.</translation>
    </message>
    <message>
        <source>A patch is being loaded.</source>
        <translation>Bir patch yükleniyor.</translation>
    </message>
    <message>
        <source>The new project could not be created.</source>
        <translation>Yeni proje oluşturulamadı.</translation>
    </message>
    <message>
        <source>The project could not be opened.</source>
        <translation>Proje açılamadı.</translation>
    </message>
    <message>
        <source>High Channel Load</source>
        <translation>Yüksek Kanal Yükü</translation>
    </message>
    <message>
        <source>The channel count in the patch you created is very high.&lt;br&gt;To ensure field compatibility, it is recommended to automatically reduce your FPS setting.</source>
        <translation>Oluşturduğunuz patch'teki kanal sayısı çok yüksek.&lt;br&gt;Sahada uyumluluğu sağlamak için FPS ayarınızın otomatik olarak düşürülmesi önerilir.</translation>
    </message>
    <message>
        <source>Recommended FPS</source>
        <translation>Önerilen FPS</translation>
    </message>
    <message>
        <source>current:</source>
        <translation>mevcut:</translation>
    </message>
    <message>
        <source>Do you confirm?</source>
        <translation>Onaylıyor musunuz?</translation>
    </message>
    <message>
        <source>Target controller</source>
        <translation>Hedef kontrolcü</translation>
    </message>
    <message>
        <source>Universes on it</source>
        <translation>Üzerindeki universe'ler</translation>
    </message>
    <message>
        <source>Heaviest universe</source>
        <translation>En yoğun universe</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 kanal</translation>
    </message>
    <message>
        <source>Channels on it</source>
        <translation>Üzerindeki kanallar</translation>
    </message>
    <message>
        <source>%1 ch total</source>
        <translation>toplam %1 kanal</translation>
    </message>
    <message>
        <source>Frame time</source>
        <translation>Kare süresi</translation>
    </message>
    <message>
        <source>Theoretical max</source>
        <translation>Kuramsal üst sınır</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Apply %1 FPS</source>
        <translation>%1 FPS Uygula</translation>
    </message>
    <message>
        <source>Keep %1 FPS</source>
        <translation>%1 FPS'i Koru</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animasyon</translation>
    </message>
    <message>
        <source>The patch "%1" replaces the patch of the project "%2".</source>
        <translation>"%1" patch'i, "%2" projesinin patch'inin yerini alır.</translation>
    </message>
    <message>
        <source>Create Patch, Save Patch and saving the project write it into %1. The file you open is not changed.</source>
        <translation>"Patch Oluştur", "Patch Kaydet" ve projeyi kaydetmek onu %1 dosyasına yazar. Açtığınız dosya değiştirilmez.</translation>
    </message>
    <message>
        <source>The changes to the project's current patch are saved into the project first.</source>
        <translation>Projenin mevcut patch'indeki değişiklikler önce projeye kaydedilir.</translation>
    </message>
    <message>
        <source>The open patch has not been saved.</source>
        <translation>Açık patch henüz kaydedilmedi.</translation>
    </message>
    <message>
        <source>The patch "%1" has changes that are not saved.</source>
        <translation>"%1" patch'inde kaydedilmemiş değişiklikler var.</translation>
    </message>
    <message>
        <source>Do you want to save it before the patch "%1" replaces it?</source>
        <translation>"%1" patch'i yerini almadan önce kaydetmek ister misiniz?</translation>
    </message>
    <message>
        <source>The animation "%1" has changes that are not saved in a file.</source>
        <translation>"%1" animasyonunda bir dosyaya kaydedilmemiş değişiklikler var.</translation>
    </message>
    <message>
        <source>The file "%1" replaces them. Do you want to save them first?</source>
        <translation>"%1" dosyası bunların yerini alır. Önce kaydetmek ister misiniz?</translation>
    </message>
    <message>
        <source>Screen Recorder (Left Side)</source>
        <translation>Ekran Kaydedici (Sol Taraf)</translation>
    </message>
    <message>
        <source>Records a snapshot or a video of the screen as a new preset on the left side of the selected scene.</source>
        <translation>Ekranın anlık görüntüsünü veya videosunu, seçili sahnenin sol tarafında yeni bir preset olarak kaydeder.</translation>
    </message>
    <message>
        <source>Screen Recorder (Right Side)</source>
        <translation>Ekran Kaydedici (Sağ Taraf)</translation>
    </message>
    <message>
        <source>Records a snapshot or a video of the screen as a new preset on the right side of the selected scene.</source>
        <translation>Ekranın anlık görüntüsünü veya videosunu, seçili sahnenin sağ tarafında yeni bir preset olarak kaydeder.</translation>
    </message>
    <message>
        <source>Halvora ILO goes on in %1, at the next start as well.</source>
        <translation>Halvora ILO %1 dilinde devam ediyor; bir sonraki başlatmada da bu dil kullanılır.</translation>
    </message>
    <message>
        <source>From its next start, Halvora ILO speaks %1.

Until it is restarted, every window, message and question stays in %2, so that no window mixes two languages.</source>
        <translation>Halvora ILO bir sonraki başlatmadan itibaren %1 dilinde açılır.

Yeniden başlatılana kadar tüm pencereler, iletiler ve sorular %2 dilinde kalır; böylece hiçbir pencere iki dili karıştırmaz.</translation>
    </message>
    <message>
        <source>The folder %1 already holds a project named %2. Replace it with this project?</source>
        <translation>%1 klasöründe zaten %2 adlı bir proje var. Bu projeyle değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Load Last AutoSaved Patch</source>
        <translation>Son Otomatik Kaydedilen Patch'i Yükle</translation>
    </message>
    <message>
        <source>automatic scene shifting was switched off</source>
        <translation>otomatik sahne geçişi kapatıldı</translation>
    </message>
    <message>
        <source>Export Running</source>
        <translation>Dışa Aktarma Sürüyor</translation>
    </message>
    <message>
        <source>A playlist export is still running.</source>
        <translation>Bir oynatma listesi dışa aktarması hâlâ sürüyor.</translation>
    </message>
    <message>
        <source>Closing Halvora ILO cancels the export, as its Cancel button does. Do you want to cancel it and close?</source>
        <translation>Halvora ILO kapatılırsa dışa aktarma, İptal düğmesinde olduğu gibi iptal edilir. İptal edip kapatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Create Patch rebuilt the groups and their scenes</source>
        <translation>"Patch Oluştur" grupları ve sahnelerini yeniden oluşturdu</translation>
    </message>
    <message>
        <source>another project took the place of the open one (New or Open Project)</source>
        <translation>açık projenin yerini başka bir proje aldı (Yeni veya Proje Aç)</translation>
    </message>
    <message>
        <source>The animation was loaded, but its picture cannot be shown: %1</source>
        <translation>Animasyon yüklendi, ancak resmi gösterilemiyor: %1</translation>
    </message>
    <message>
        <source>Saving was cancelled; the project is as it was.</source>
        <translation>Kaydetme iptal edildi; proje olduğu gibi duruyor.</translation>
    </message>
    <message>
        <source>The show could not be kept for the next automatic start: %1</source>
        <translation>Gösteri bir sonraki otomatik başlatma için saklanamadı: %1</translation>
    </message>
    <message>
        <source>Listening on every address, port %1.</source>
        <translation>Her adreste, %1 numaralı bağlantı noktasında dinleniyor.</translation>
    </message>
    <message>
        <source>Listening on %1 only, port %2.</source>
        <translation>Yalnızca %1 adresinde, %2 numaralı bağlantı noktasında dinleniyor.</translation>
    </message>
    <message>
        <source>Remote control is off: no port is open.</source>
        <translation>Uzaktan kumanda kapalı: hiçbir bağlantı noktası açık değil.</translation>
    </message>
    <message>
        <source>Not listening: port %1 could not be opened (%2).</source>
        <translation>Dinlenmiyor: %1 numaralı bağlantı noktası açılamadı (%2).</translation>
    </message>
    <message>
        <source>Not listening: the adapter %1 is not present.</source>
        <translation>Dinlenmiyor: %1 bağdaştırıcısı mevcut değil.</translation>
    </message>
    <message>
        <source>A schedule plays: the live scenes are not on the output.</source>
        <translation>Bir zamanlama oynatılıyor: canlı sahneler çıkışta değil.</translation>
    </message>
    <message>
        <source>A schedule plays "%1": the live scenes are not on the output.</source>
        <translation>Bir zamanlama "%1" oynatıyor: canlı sahneler çıkışta değil.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Otomatik Başlatma</translation>
    </message>
    <message>
        <source>The copy for the next automatic start could not be written: %1</source>
        <translation>Bir sonraki otomatik başlatma için kopya yazılamadı: %1</translation>
    </message>
    <message>
        <source>The next automatic start opens the earlier copy, without what changed since.</source>
        <translation>Bir sonraki otomatik başlatma, o zamandan beri yapılan değişiklikler olmadan önceki kopyayı açar.</translation>
    </message>
    <message>
        <source>There is no earlier copy: the next automatic start opens no project.</source>
        <translation>Önceki bir kopya yok: bir sonraki otomatik başlatma hiçbir proje açmaz.</translation>
    </message>
    <message>
        <source>Files Not Written</source>
        <translation>Yazılamayan dosyalar</translation>
    </message>
    <message>
        <source>Halvora ILO could not write these files of its own as it closed:</source>
        <translation>Halvora ILO kapanırken kendi dosyalarından şunları yazamadı:</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Resim Dosyaları (%1)</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>Video Dosyaları (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>All Media Files (%1);;Image Files (%2);;Video Files (%3);;All Files (*)</source>
        <translation>Tüm Medya Dosyaları (%1);;Resim Dosyaları (%2);;Video Dosyaları (%3);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Another save is still running.</source>
        <translation>Başka bir kaydetme işlemi hâlâ sürüyor.</translation>
    </message>
    <message>
        <source>Messages dropped because they came faster than they can be applied (the newest value of each setting is applied once a frame): %1.</source>
        <translation>Uygulanabileceklerinden hızlı geldikleri için atılan iletiler (her ayarın en yeni değeri kare başına bir kez uygulanır): %1.</translation>
    </message>
    <message>
        <source>Messages refused from computers off the adapter's network: %1.</source>
        <translation>Bağdaştırıcının ağı dışındaki bilgisayarlardan reddedilen iletiler: %1.</translation>
    </message>
    <message>
        <source>Messages the system dropped before they were read (they came faster than they can be read): %1.</source>
        <translation>Okunmadan önce sistemin attığı iletiler (okunabileceklerinden daha hızlı geldiler): %1.</translation>
    </message>
</context>
<context>
    <name>MediaFile</name>
    <message>
        <source>%1 cannot be played as a video: %2.</source>
        <translation>%1 video olarak oynatılamıyor: %2.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>okunamıyor (%1)</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>görüntü içermiyor</translation>
    </message>
    <message>
        <source>its pictures do not decode</source>
        <translation>görüntüleri çözülemiyor</translation>
    </message>
    <message>
        <source>its pictures do not decode (%1)</source>
        <translation>görüntüleri çözülemiyor (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: it cannot be read.</source>
        <translation>%1 ses olarak oynatılamıyor: okunamıyor.</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: it cannot be read (%2).</source>
        <translation>%1 ses olarak oynatılamıyor: okunamıyor (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: it holds no sound.</source>
        <translation>%1 ses olarak oynatılamıyor: ses içermiyor.</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: its sound does not decode.</source>
        <translation>%1 ses olarak oynatılamıyor: sesi çözülemiyor.</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>mevcut değil</translation>
    </message>
    <message>
        <source>The video %1 was not found.</source>
        <translation>%1 videosu bulunamadı.</translation>
    </message>
    <message>
        <source>The sound %1 was not found.</source>
        <translation>%1 sesi bulunamadı.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the program plays pictures, videos and sounds, and its name does not say which it is.</source>
        <translation>%1 eklenemiyor: program resim, video ve ses oynatır; dosyanın adı hangisi olduğunu söylemiyor.</translation>
    </message>
    <message>
        <source>Unsupported file format: .%1</source>
        <translation>Desteklenmeyen dosya biçimi: .%1</translation>
    </message>
</context>
<context>
    <name>MissingVideoNotice</name>
    <message>
        <source>Video file not found: %1</source>
        <translation>Video dosyası bulunamadı: %1</translation>
    </message>
    <message>
        <source>These videos play as black until their files are back in place:</source>
        <translation>Bu videolar, dosyaları yerine dönene kadar siyah oynatılır:</translation>
    </message>
    <message>
        <source>Video does not play: %1</source>
        <translation>Video oynatılamıyor: %1</translation>
    </message>
    <message>
        <source>These videos play as black, as their files cannot be played:</source>
        <translation>Bu videolar, dosyaları oynatılamadığı için siyah görünür:</translation>
    </message>
</context>
<context>
    <name>NetworkWatchNotice</name>
    <message>
        <source>The Art-Net adapter %1 is not present: the output waits for it.</source>
        <translation>Art-Net bağdaştırıcısı %1 mevcut değil: çıkış onu bekliyor.</translation>
    </message>
    <message>
        <source>The node %1 now answers at %2; the show still sends to %3.</source>
        <translation>%1 düğümü artık %2 adresinden yanıt veriyor; gösteri hâlâ %3 adresine gönderiyor.</translation>
    </message>
    <message>
        <source>Another controller sends to universe %1 from %2.</source>
        <translation>Başka bir denetleyici %2 adresinden %1 evrenine gönderiyor.</translation>
    </message>
    <message>
        <source>Another controller sends to universe %1: the node at %2 merges its data with the show's.</source>
        <translation>Başka bir denetleyici %1 evrenine gönderiyor: %2 adresindeki düğüm verilerini gösterininkilerle birleştiriyor.</translation>
    </message>
    <message>
        <source>(%1 more in the tool tip)</source>
        <translation>(araç ipucunda %1 tane daha)</translation>
    </message>
</context>
<context>
    <name>NightConversionDialog</name>
    <message>
        <source>Night Cycle Conversion</source>
        <translation>Gece Döngüsü Dönüştürme</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Fast  -  matches the simulation background (recommended)</source>
        <translation>Hızlı  -  simülasyon arka planıyla eşleşir (önerilen)</translation>
    </message>
    <message>
        <source>Native  -  full source resolution, archival quality (slower)</source>
        <translation>Özgün  -  tam kaynak çözünürlüğü, arşiv kalitesi (daha yavaş)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancelling, please wait...</source>
        <translation>İptal ediliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Generate a 12-hour night cycle for:
%1</source>
        <translation>Şunun için 12 saatlik gece döngüsü oluştur:
%1</translation>
    </message>
    <message>
        <source>First-time setup: about %1 of AI models will be downloaded.
This happens only once and requires an internet connection.</source>
        <translation>İlk kurulum: yaklaşık %1 yapay zekâ modeli indirilecek.
Bu yalnızca bir kez olur ve internet bağlantısı gerektirir.</translation>
    </message>
    <message>
        <source>Download &amp;&amp; Start</source>
        <translation>İndir &amp;&amp; Başlat</translation>
    </message>
    <message>
        <source>Estimated time: %1</source>
        <translation>Tahmini süre: %1</translation>
    </message>
    <message>
        <source>about %1 s</source>
        <translation>yaklaşık %1 sn</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>about %1 min</source>
        <translation>yaklaşık %1 dk</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>about %1 h</source>
        <translation>yaklaşık %1 sa</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 sa</translation>
    </message>
</context>
<context>
    <name>NightConverterDialog</name>
    <message>
        <source>Image Adjuster</source>
        <translation>Resim Ayarlayıcı</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Resim Yolu:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Image Adjustments</source>
        <translation>Resim Ayarları</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation>Lütfen bir resim seçin.</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Resmi Dışa Aktar</translation>
    </message>
    <message>
        <source>Use This Image</source>
        <translation>Bu Resmi Kullan</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Resim Seç</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Resim Dosyaları (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Resim yüklenemedi.</translation>
    </message>
    <message>
        <source>There is no processed image to save.</source>
        <translation>Kaydedilecek işlenmiş bir resim bulunamadı.</translation>
    </message>
    <message>
        <source>The processed image could not be saved:</source>
        <translation>İşlenmiş resim kaydedilemedi:</translation>
    </message>
    <message>
        <source>There is no processed image to export.</source>
        <translation>Dışa aktarılacak işlenmiş bir resim bulunamadı.</translation>
    </message>
    <message>
        <source>Save Image at Original Scale</source>
        <translation>Görüntüyü Orijinal Ölçekte Kaydet</translation>
    </message>
    <message>
        <source>Image File (*.%1)</source>
        <translation>Resim Dosyası (*.%1)</translation>
    </message>
    <message>
        <source>An error occurred while saving the file. Check the write permissions.</source>
        <translation>Dosya kaydedilirken bir hata oluştu. Yazma izinlerini kontrol edin.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>The image was exported:</source>
        <translation>Görüntü başarıyla dışa aktarıldı:</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>Görüntü açılamadı.</translation>
    </message>
</context>
<context>
    <name>NightCycleController</name>
    <message>
        <source>Night Cycle (AI)</source>
        <translation>Gece Döngüsü (YZ)</translation>
    </message>
    <message>
        <source>Internal error: no core.</source>
        <translation>İç hata: çekirdek yok.</translation>
    </message>
    <message>
        <source>Please save or open a project first.
Converted frames are stored in the project's Patch folder.</source>
        <translation>Lütfen önce bir proje kaydedin veya açın.
Dönüştürülen kareler projenin Patch klasöründe saklanır.</translation>
    </message>
    <message>
        <source>No background image in the simulation.</source>
        <translation>Simülasyonda arka plan resmi yok.</translation>
    </message>
    <message>
        <source>The night cycle currently supports a single background image.
This patch contains %1 images.</source>
        <translation>Gece döngüsü şu anda tek bir arka plan resmini destekliyor.
Bu patch %1 resim içeriyor.</translation>
    </message>
    <message>
        <source>No patch image has been confirmed yet.
Use "Add Image" in the Patch window first.</source>
        <translation>Henüz onaylanmış bir patch resmi yok.
Önce Patch penceresinde "Resim Ekle"yi kullanın.</translation>
    </message>
    <message>
        <source>The patch image no longer exists:
%1</source>
        <translation>Patch resmi artık mevcut değil:
%1</translation>
    </message>
    <message>
        <source>Night Cycle</source>
        <translation>Gece Döngüsü</translation>
    </message>
    <message>
        <source>Night Cycle - Update available</source>
        <translation>Gece Döngüsü - Güncelleme mevcut</translation>
    </message>
    <message>
        <source>A newer version of the AI service is available (%1).

Update now? Choosing "No" keeps using the installed version.</source>
        <translation>Yapay zekâ hizmetinin daha yeni bir sürümü mevcut (%1).

Şimdi güncellensin mi? "Hayır" seçilirse kurulu sürüm kullanılmaya devam eder.</translation>
    </message>
    <message>
        <source>&lt;b&gt;AI night conversion needs to be installed.&lt;/b&gt;&lt;br&gt;&lt;br&gt;The AI service is not bundled with the installer because of its size. It will be downloaded once and reused afterwards.&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Download size:&amp;nbsp;&amp;nbsp;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Disk space after install:&amp;nbsp;&amp;nbsp;&lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Install folder:&amp;nbsp;&amp;nbsp;%3&lt;br&gt;&lt;br&gt;The AI models themselves (about 1.4-5.7 GB) are downloaded separately on first conversion.&lt;br&gt;&lt;br&gt;Do you want to download it now?</source>
        <translation>&lt;b&gt;Yapay zekâ gece dönüştürmesinin kurulması gerekiyor.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Yapay zekâ hizmeti boyutu nedeniyle kurulum paketine dahil değildir. Bir kez indirilir ve sonra yeniden kullanılır.&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;İndirme boyutu:&amp;nbsp;&amp;nbsp;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Kurulumdan sonra disk alanı:&amp;nbsp;&amp;nbsp;&lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Kurulum klasörü:&amp;nbsp;&amp;nbsp;%3&lt;br&gt;&lt;br&gt;Yapay zekâ modellerinin kendisi (yaklaşık 1,4-5,7 GB) ilk dönüştürmede ayrıca indirilir.&lt;br&gt;&lt;br&gt;Şimdi indirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Night Cycle - Install AI Service</source>
        <translation>Gece Döngüsü - Yapay Zekâ Hizmetini Kur</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>İndirme hazırlanıyor...</translation>
    </message>
    <message>
        <source>AI service installed.</source>
        <translation>Yapay zekâ hizmeti kuruldu.</translation>
    </message>
    <message>
        <source>Night Cycle - Install failed</source>
        <translation>Gece Döngüsü - Kurulum başarısız</translation>
    </message>
    <message>
        <source>Night Cycle - Update failed</source>
        <translation>Gece Döngüsü - Güncelleme başarısız</translation>
    </message>
    <message>
        <source>The installed AI service could not be removed, so the update was not applied and the previous version is still in use:
%1

A file in that folder is still in use. Close the application, delete the folder manually, and start the conversion again.</source>
        <translation>Yüklü yapay zekâ hizmeti kaldırılamadı; bu yüzden güncelleme uygulanmadı ve önceki sürüm kullanılmaya devam ediyor:
%1

O klasördeki bir dosya hâlâ kullanımda. Uygulamayı kapatın, klasörü elle silin ve dönüştürmeyi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Night Cycle - Reinstall AI Service</source>
        <translation>Gece Döngüsü - Yapay Zekâ Hizmetini Yeniden Kur</translation>
    </message>
    <message>
        <source>Delete and reinstall</source>
        <translation>Sil ve yeniden kur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The folder could not be removed:
%1

It may still be in use. Close the application, delete the folder manually, and try again.</source>
        <translation>Klasör kaldırılamadı:
%1

Hâlâ kullanımda olabilir. Uygulamayı kapatın, klasörü elle silin ve tekrar deneyin.</translation>
    </message>
    <message>
        <source>Starting AI service...</source>
        <translation>Yapay zekâ hizmeti başlatılıyor...</translation>
    </message>
    <message>
        <source>Could not reach the conversion service:
%1</source>
        <translation>Dönüştürme hizmetine ulaşılamadı:
%1</translation>
    </message>
    <message>
        <source>Preparing conversion service...</source>
        <translation>Dönüştürme hizmeti hazırlanıyor...</translation>
    </message>
    <message>
        <source>Could not start: %1</source>
        <translation>Başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Downloading %1  -  %2%  (%3 / %4 MB)</source>
        <translation>%1 indiriliyor  -  %2%  (%3 / %4 MB)</translation>
    </message>
    <message>
        <source>Downloading %1  -  %2%</source>
        <translation>%1 indiriliyor  -  %2%</translation>
    </message>
    <message>
        <source>Time slot %1 done  (%2 / %3)  -  %4% overall</source>
        <translation>Zaman dilimi %1 tamamlandı  (%2 / %3)  -  toplam %4%</translation>
    </message>
    <message>
        <source>Processing time slot %1  (%2 / %3)  -  %4% overall</source>
        <translation>Zaman dilimi %1 işleniyor  (%2 / %3)  -  toplam %4%</translation>
    </message>
    <message>
        <source>Conversion failed: %1</source>
        <translation>Dönüştürme başarısız: %1</translation>
    </message>
    <message>
        <source>Saving frames to the project...</source>
        <translation>Kareler projeye kaydediliyor...</translation>
    </message>
    <message>
        <source>Frames were saved but could not be loaded from:
%1</source>
        <translation>Kareler kaydedildi ancak şuradan yüklenemedi:
%1</translation>
    </message>
    <message>
        <source>Could not save frames: %1</source>
        <translation>Kareler kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>%1 süredir çalışıyor</translation>
    </message>
    <message>
        <source>  -  no update from the AI service for %1. It may still be working; press Cancel to stop it.</source>
        <translation>  -  %1 süredir yapay zekâ hizmetinden güncelleme yok. Hâlâ çalışıyor olabilir; durdurmak için İptal'e basın.</translation>
    </message>
    <message>
        <source>  -  no update from the AI service for %1</source>
        <translation>  -  %1 süredir yapay zekâ hizmetinden güncelleme yok</translation>
    </message>
    <message>
        <source>Night cycle is ready. 12 frames loaded.</source>
        <translation>Gece döngüsü hazır. 12 kare yüklendi.</translation>
    </message>
    <message>
        <source>The frames were saved; the night cycle is switched off.</source>
        <translation>Kareler kaydedildi; gece döngüsü kapalı.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 dk %2 sn</translation>
    </message>
    <message>
        <source>

What you put there yourself stays: %1 files  -  %2 MB.</source>
        <translation>

Oraya kendiniz koyduklarınız kalır: %1 dosya  -  %2 MB.</translation>
    </message>
    <message>
        <source>The existing AI service files must be removed before the new version can be installed.

The AI service's files to be deleted from:
%1

%2 files  -  %3 MB%4

This cannot be undone. The new package (%5) will then be downloaded.</source>
        <translation>Yeni sürüm kurulmadan önce mevcut yapay zekâ hizmeti dosyaları kaldırılmalıdır.

Yapay zekâ hizmetinin silinecek dosyalarının bulunduğu yer:
%1

%2 dosya  -  %3 MB%4

Bu işlem geri alınamaz. Ardından yeni paket (%5) indirilecek.</translation>
    </message>
</context>
<context>
    <name>OffsetResizeDialog</name>
    <message>
        <source>Offset / Resize</source>
        <translation>Ofset / Yeniden Boyutlandır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>OlderCopyNotice</name>
    <message>
        <source>Auto start opened an older copy of the show: %1 was saved later, on %2.</source>
        <translation>Otomatik başlatma gösterinin daha eski bir kopyasını açtı: %1 daha sonra, %2 tarihinde kaydedildi.</translation>
    </message>
    <message>
        <source>The show was copied for the next automatic start before its project was last saved:
%1
Open that project to play it as saved; while auto start is on, it is kept for the next start.</source>
        <translation>Gösteri, projesi son kez kaydedilmeden önce bir sonraki otomatik başlatma için kopyalandı:
%1
Kaydedildiği gibi oynatmak için o projeyi açın; otomatik başlatma açıkken bir sonraki başlatma için saklanır.</translation>
    </message>
</context>
<context>
    <name>OpenWindow</name>
    <message>
        <source>version: %1</source>
        <translation>sürüm: %1</translation>
    </message>
    <message>
        <source>Welcome to Halvora ILO</source>
        <translation>Halvora ILO'ya Hoş Geldiniz</translation>
    </message>
    <message>
        <source>HALVORA ILO</source>
        <translation>HALVORA ILO</translation>
    </message>
    <message>
        <source>   New</source>
        <translation>   Yeni</translation>
    </message>
    <message>
        <source>  Open</source>
        <translation>  Aç</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Proje Adı:</translation>
    </message>
    <message>
        <source>Project Folder:  </source>
        <translation>Proje Klasörü:  </translation>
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
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>Son Projeler</translation>
    </message>
    <message>
        <source>Preparing for update...</source>
        <translation>Güncellemeye hazırlanılıyor...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>✔ Disable Auto Start</source>
        <translation>✔ Otomatik Başlatmayı Kapat</translation>
    </message>
    <message>
        <source>Enable Auto Start</source>
        <translation>Otomatik Başlatmayı Etkinleştir</translation>
    </message>
    <message>
        <source>Project Not Found</source>
        <translation>Proje Bulunamadı</translation>
    </message>
    <message>
        <source>The selected project file could not be found or has been moved.</source>
        <translation>Seçilen proje dosyası bulunamadı veya taşınmış.</translation>
    </message>
    <message>
        <source>Should this entry be removed from the recent projects list?</source>
        <translation>Bu kayıt son projeler listesinden kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Open Halvora Project File</source>
        <translation>Halvora Proje Dosyası Aç</translation>
    </message>
    <message>
        <source>Halvora Files (*.hproj)</source>
        <translation>Halvora Dosyaları (*.hproj)</translation>
    </message>
    <message>
        <source>Project Directory</source>
        <translation>Proje Klasörü</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Could not create project directory: </source>
        <translation>Proje klasörü oluşturulamadı: </translation>
    </message>
    <message>
        <source>✔ Enable Auto Start</source>
        <translation>✔ Otomatik Başlatmayı Etkinleştir</translation>
    </message>
    <message>
        <source>Disable Auto Start</source>
        <translation>Otomatik Başlatmayı Kapat</translation>
    </message>
    <message>
        <source>Invalid Project Name!</source>
        <translation>Geçersiz Proje Adı!</translation>
    </message>
    <message>
        <source>Empty Directory!</source>
        <translation>Boş Klasör!</translation>
    </message>
    <message>
        <source>Directory is not found!</source>
        <translation>Klasör bulunamadı!</translation>
    </message>
    <message>
        <source>Halvora ILO Update</source>
        <translation>Halvora ILO Güncellemesi</translation>
    </message>
    <message>
        <source>Details are written to:</source>
        <translation>Ayrıntılar şuraya yazıldı:</translation>
    </message>
    <message>
        <source>There is a new available version! Do you want to update?</source>
        <translation>Yeni bir sürüm mevcut! Güncellemek ister misiniz?</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Güncellemeleri Denetle...</translation>
    </message>
    <message>
        <source>Installed version: %1</source>
        <translation>Kurulu sürüm: %1</translation>
    </message>
    <message>
        <source>Published version: %1</source>
        <translation>Yayınlanan sürüm: %1</translation>
    </message>
    <message>
        <source>Halvora ILO is up to date.</source>
        <translation>Halvora ILO güncel.</translation>
    </message>
    <message>
        <source>This build is newer than the published version.</source>
        <translation>Bu derleme yayınlanan sürümden daha yeni.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Güncelleme sunucusuna ulaşılamadı.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Neden: %1</translation>
    </message>
    <message>
        <source>A new version of Halvora ILO is available.</source>
        <translation>Halvora ILO'nun yeni bir sürümü mevcut.</translation>
    </message>
    <message>
        <source>Available version: %1</source>
        <translation>Mevcut sürüm: %1</translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>Güncellemek ister misiniz?</translation>
    </message>
    <message>
        <source>Your show keeps running. Nothing changes until you choose to update.</source>
        <translation>Gösteriniz çalışmaya devam ediyor. Siz güncellemeyi seçene kadar hiçbir şey değişmez.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha Sonra</translation>
    </message>
    <message>
        <source>Update...</source>
        <translation>Güncelle...</translation>
    </message>
    <message>
        <source>Halvora ILO will close to install the update.</source>
        <translation>Halvora ILO güncellemeyi kurmak için kapanacak.</translation>
    </message>
    <message>
        <source>Auto Start project</source>
        <translation>Otomatik Başlatma projesi</translation>
    </message>
    <message>
        <source>Untitled project</source>
        <translation>Adsız proje</translation>
    </message>
    <message>
        <source>The open project %1 will be saved first. Then Halvora ILO closes and the updater starts.</source>
        <translation>Açık olan %1 projesi önce kaydedilecek. Ardından Halvora ILO kapanacak ve güncelleyici başlayacak.</translation>
    </message>
    <message>
        <source>Output (Art-Net, playback, schedules) stops until Halvora ILO starts again.</source>
        <translation>Çıkış (Art-Net, oynatma, zamanlamalar) Halvora ILO yeniden başlayana kadar durur.</translation>
    </message>
    <message>
        <source>Do you want to save the project and update now?</source>
        <translation>Projeyi kaydedip şimdi güncellemek ister misiniz?</translation>
    </message>
    <message>
        <source>Save and Update</source>
        <translation>Kaydet ve Güncelle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Halvora ILO closes and the updater starts.</source>
        <translation>Halvora ILO kapanacak ve güncelleyici başlayacak.</translation>
    </message>
    <message>
        <source>Do you want to update now?</source>
        <translation>Şimdi güncellemek ister misiniz?</translation>
    </message>
    <message>
        <source>Close and Update</source>
        <translation>Kapat ve Güncelle</translation>
    </message>
    <message>
        <source>The project could not be saved, so the update was cancelled. Nothing was closed.</source>
        <translation>Proje kaydedilemediği için güncelleme iptal edildi. Hiçbir şey kapatılmadı.</translation>
    </message>
    <message>
        <source>Internet connection could not be established! Please check your connection and try again.</source>
        <translation>İnternet bağlantısı kurulamadı! Lütfen bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Administrator confirmation required</source>
        <translation>Yönetici onayı gerekiyor</translation>
    </message>
    <message>
        <source>Halvora ILO is installed in a protected folder.</source>
        <translation>Halvora ILO korumalı bir klasöre kurulu.</translation>
    </message>
    <message>
        <source>Installing this update will ask Windows for a one-time administrator confirmation. Halvora ILO itself does not need to run as administrator otherwise.

Continue?</source>
        <translation>Bu güncellemenin kurulumu sistemden bir kerelik yönetici onayı isteyecek. Halvora ILO'nun kendisinin bunun dışında yönetici olarak çalışması gerekmez.

Devam edilsin mi?</translation>
    </message>
    <message>
        <source>The update could not be started. Check the internet connection and try again.</source>
        <translation>Güncelleme başlatılamadı. İnternet bağlantısını kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>An error occurred while loading the project file.</source>
        <translation>Proje dosyası yüklenirken bir hata oluştu.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Klasör Oluştur</translation>
    </message>
    <message>
        <source>The folder %1 does not exist yet. Do you want to create it?</source>
        <translation>%1 klasörü henüz yok. Oluşturmak ister misiniz?</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Klasör oluşturulamadı.</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>Güncelleme sunucusu ayarlanmadığı için güncellemeler denetlenemiyor.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Dosya mevcut değil.</translation>
    </message>
    <message>
        <source>This is a folder, not a project file.</source>
        <translation>Bu bir klasör, proje dosyası değil.</translation>
    </message>
    <message>
        <source>Only project files (.hproj) are opened at start. Open patch, playlist and animation files in their editors.</source>
        <translation>Başlangıçta yalnızca proje dosyaları (.hproj) açılır. Patch, oynatma listesi ve animasyon dosyalarını kendi düzenleyicilerinde açın.</translation>
    </message>
    <message>
        <source>Only one project is opened at a time: the first one named.</source>
        <translation>Aynı anda yalnızca bir proje açılır: ilk belirtilen.</translation>
    </message>
    <message>
        <source>Files Not Opened</source>
        <translation>Açılmayan dosyalar</translation>
    </message>
    <message>
        <source>These files named on the command line were not opened.</source>
        <translation>Komut satırında belirtilen şu dosyalar açılmadı.</translation>
    </message>
    <message>
        <source>The project could not be saved, so Halvora ILO stays open. Save the project in another place, then close Halvora ILO to let the update finish.</source>
        <translation>Proje kaydedilemediği için Halvora ILO açık kalıyor. Projeyi başka bir yere kaydedin, ardından güncellemenin tamamlanması için Halvora ILO'yu kapatın.</translation>
    </message>
    <message>
        <source>Auto-Start Error</source>
        <translation>Otomatik Başlatma Hatası</translation>
    </message>
    <message>
        <source>The auto-start project is corrupt or unreadable. The program will start normally.</source>
        <translation>Otomatik başlatma projesi bozuk veya okunamıyor. Program normal şekilde başlayacak.</translation>
    </message>
    <message>
        <source>The auto start setting could not be saved.</source>
        <translation>Otomatik başlatma ayarı kaydedilemedi.</translation>
    </message>
    <message>
        <source>Auto start found no show to open. Open or create a project: while auto start is on, it is kept for the next start.</source>
        <translation>Otomatik başlatma açılacak bir gösteri bulamadı. Bir proje açın veya oluşturun: otomatik başlatma açıkken bir sonraki başlatma için saklanır.</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Patch AutoSave</source>
        <translation>Patch Otomatik Kayıt</translation>
    </message>
    <message>
        <source>Automatically save a recovery checkpoint</source>
        <translation>Otomatik olarak bir kurtarma noktası kaydet</translation>
    </message>
    <message>
        <source> min</source>
        <translation> dk</translation>
    </message>
    <message>
        <source>Load Last AutoSaved Patch</source>
        <translation>Son Otomatik Kaydedilen Patch'i Yükle</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>The checkpoint is only offered automatically after an unexpected shutdown. When you close the patch editor yourself, nothing is restored unless you load it from here.</source>
        <translation>Kurtarma noktası yalnızca beklenmedik bir kapanıştan sonra otomatik olarak sunulur. Patch düzenleyiciyi kendiniz kapattığınızda, buradan yüklemediğiniz sürece hiçbir şey geri yüklenmez.</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Corvane Channel Limit</source>
        <translation>Corvane Kanal Sınırı</translation>
    </message>
    <message>
        <source> channels</source>
        <translation> kanal</translation>
    </message>
    <message>
        <source>Warn above</source>
        <translation>Şunun üzerinde uyar</translation>
    </message>
    <message>
        <source>When a fixture would push a corvane past this many channels, Halvora ILO asks what to do before creating it. You can add it anyway, move the overflow into a new corvane automatically, or cancel and choose a target yourself.

This is a warning threshold, not a hard limit.</source>
        <translation>Bir fikstür bir corvane'i bu kanal sayısının ötesine taşıyacaksa Halvora ILO onu oluşturmadan önce ne yapılacağını sorar. Yine de ekleyebilir, taşan kısmı otomatik olarak yeni bir corvane'e aktarabilir veya iptal edip hedefi kendiniz seçebilirsiniz.

Bu kesin bir sınır değil, bir uyarı eşiğidir.</translation>
    </message>
    <message>
        <source>No autosaved patch is available.</source>
        <translation>Otomatik kaydedilmiş patch yok.</translation>
    </message>
    <message>
        <source>Last autosave: %1
%2</source>
        <translation>Son otomatik kayıt: %1
%2</translation>
    </message>
    <message>
        <source>Plain Art-Net (output device "Art-Net") carries at most 512 channels per corvane, because a standard node takes one universe: its patches ask above 512 channels even when this value is higher, and a corvane kept above 512 sends only its first 512 channels. This value sets a lower limit for plain Art-Net, and the limit for the other output devices.</source>
        <translation>Düz Art-Net (çıkış cihazı "Art-Net") corvane başına en fazla 512 kanal taşır, çünkü standart bir node tek bir universe alır: bu değer daha yüksek olsa bile patch'leri 512 kanalın üzerinde sorar ve 512'nin üzerinde tutulan bir corvane yalnızca ilk 512 kanalını gönderir. Bu değer düz Art-Net için daha düşük bir sınır, diğer çıkış cihazları için ise sınırı belirler.</translation>
    </message>
    <message>
        <source>While auto start is on, the show that the next start opens is saved at this interval too.</source>
        <translation>Otomatik başlatma açıkken, bir sonraki başlatmanın açacağı gösteri de bu aralıkla kaydedilir.</translation>
    </message>
    <message>
        <source>Remote Control (OSC)</source>
        <translation>Uzaktan Kumanda (OSC)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Every address</source>
        <translation>Her adres</translation>
    </message>
    <message>
        <source>Only %1 (%2)</source>
        <translation>Yalnızca %1 (%2)</translation>
    </message>
    <message>
        <source>Only %1 (%2), not present now</source>
        <translation>Yalnızca %1 (%2), şu anda mevcut değil</translation>
    </message>
    <message>
        <source>Listen on UDP port %1:</source>
        <translation>%1 numaralı UDP bağlantı noktasında dinle:</translation>
    </message>
    <message>
        <source>Every computer that reaches a listening address can change the show by OSC. Choose one adapter to take messages only from its network (the loopback adapter: only from this computer), or turn remote control off. Every value it sends is kept within what the settings windows offer.</source>
        <translation>Dinleyen bir adrese ulaşan her bilgisayar gösteriyi OSC ile değiştirebilir. Mesajları yalnızca kendi ağından almak için bir bağdaştırıcı seçin (geri döngü bağdaştırıcısı: yalnızca bu bilgisayardan) ya da uzaktan kumandayı kapatın. Gönderilen her değer ayar pencerelerinin sunduğu aralıkta tutulur.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>The list of recent projects</source>
        <translation>Son projeler listesi</translation>
    </message>
    <message>
        <source>The settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>The patch editor's recovery copy</source>
        <translation>Patch düzenleyicinin kurtarma kopyası</translation>
    </message>
    <message>
        <source>The AutoSave copy of the project</source>
        <translation>Projenin AutoSave kopyası</translation>
    </message>
    <message>
        <source>%1 could not be written: %2 (%3). It stays as it was.</source>
        <translation>%1 yazılamadı: %2 (%3). Olduğu gibi kalıyor.</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>erişim reddedildi</translation>
    </message>
</context>
<context>
    <name>PacketFilter</name>
    <message>
        <source>source or destination</source>
        <translation>kaynak ya da hedef</translation>
    </message>
    <message>
        <source>Connectives:</source>
        <translation>Bağlaçlar:</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>Operatörler:</translation>
    </message>
    <message>
        <source>A word typed without a field name is searched for in the Info column.</source>
        <translation>Alan adı olmadan yazılan bir kelime Bilgi sütununda aranır.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Örnekler:</translation>
    </message>
    <message>
        <source>Unexpected token: %1</source>
        <translation>Beklenmeyen öğe: %1</translation>
    </message>
    <message>
        <source>Filter is nested too deeply (more than %1 levels).</source>
        <translation>Filtre çok derin iç içe (%1 düzeyden fazla).</translation>
    </message>
    <message>
        <source>Filter has too many terms (more than %1 joins).</source>
        <translation>Filtrede çok fazla terim var (%1 bağlaçtan fazla).</translation>
    </message>
    <message>
        <source>Unexpected end of filter.</source>
        <translation>Filtre beklenmedik şekilde bitiyor.</translation>
    </message>
    <message>
        <source>Missing ')'.</source>
        <translation>')' eksik.</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>'%1' sonrasında değer eksik.</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketJournal</name>
    <message>
        <source>Packet journal buffer could not be allocated.</source>
        <translation>Paket günlüğü arabelleği ayrılamadı.</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketLogModel</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>ILO (adapter)</source>
        <translation>ILO (bağdaştırıcı)</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketLogWindow</name>
    <message>
        <source>Network Log</source>
        <translation>Ağ Günlüğü</translation>
    </message>
    <message>
        <source>Log every data packet</source>
        <translation>Her veri paketini günlüğe yaz</translation>
    </message>
    <message>
        <source>Filter syntax help</source>
        <translation>Filtre sözdizimi yardımı</translation>
    </message>
    <message>
        <source>Follow last row</source>
        <translation>Son satırı izle</translation>
    </message>
    <message>
        <source>Adapter:</source>
        <translation>Bağdaştırıcı:</translation>
    </message>
    <message>
        <source>Select a packet above, then a field on the left.</source>
        <translation>Yukarıdan bir paket, ardından soldan bir alan seçin.</translation>
    </message>
    <message>
        <source>New log</source>
        <translation>Yeni günlük</translation>
    </message>
    <message>
        <source>Open log</source>
        <translation>Günlüğü aç</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Günlüğü kaydet</translation>
    </message>
    <message>
        <source>Save log as</source>
        <translation>Günlüğü farklı kaydet</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Yakalamayı başlat</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Yakalamayı durdur</translation>
    </message>
    <message>
        <source>Off: control packets and every failure are always logged; repeated successful ArtDmx packets are collapsed to one row per second.
On: every packet gets its own row (very high volume during a show).</source>
        <translation>Kapalı: kontrol paketleri ve her hata her zaman kaydedilir; tekrarlanan başarılı ArtDmx paketleri saniyede bir satırda toplanır.
Açık: her paket kendi satırını alır (gösteri sırasında çok yüksek hacim).</translation>
    </message>
    <message>
        <source>Display filter   e.g.  ilo.outcome == failed || ilo.outcome == notsent</source>
        <translation>Görüntü filtresi   ör.  ilo.outcome == failed</translation>
    </message>
    <message>
        <source>Keeps the view pinned to the newest packet.
Turns itself off as soon as you scroll up or click a row, so inspecting a packet is never interrupted by incoming traffic.</source>
        <translation>Görünümü en yeni pakete sabitler.
Yukarı kaydırdığınızda veya bir satıra tıkladığınızda kendiliğinden kapanır; böylece bir paketi incelerken gelen trafik sizi hiç bölmez.</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Çerçeve</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Gelen</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Giden</translation>
    </message>
    <message>
        <source>Recorded by</source>
        <translation>Kaydeden</translation>
    </message>
    <message>
        <source>libpcap capture</source>
        <translation>libpcap yakalaması</translation>
    </message>
    <message>
        <source>Halvora ILO (own socket)</source>
        <translation>Halvora ILO (kendi soketi)</translation>
    </message>
    <message>
        <source>Wire length</source>
        <translation>Hat üzerindeki uzunluk</translation>
    </message>
    <message>
        <source>Captured bytes</source>
        <translation>Yakalanan bayt</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresler</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>UDP bağlantı noktası</translation>
    </message>
    <message>
        <source>Opcode</source>
        <translation>İşlem kodu</translation>
    </message>
    <message>
        <source>Port address (universe)</source>
        <translation>Port adresi (evren)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Fiziksel</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Çıktı</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Hata kodu</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Anlamı</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Neden</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>This packet never reached the IP stack, so it cannot appear in Wireshark or any other capture tool.</source>
        <translation>Bu paket IP yığınına hiç ulaşmadı; bu nedenle Wireshark'ta veya başka bir yakalama aracında görünemez.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veri</translation>
    </message>
    <message>
        <source>%1 bytes captured</source>
        <translation>%1 bayt yakalandı</translation>
    </message>
    <message>
        <source>No bytes were captured: the packet was abandoned before it was built.
</source>
        <translation>Hiç bayt yakalanmadı: paket oluşturulmadan önce bırakıldı.
</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Alan</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Capturing</source>
        <translation>Yakalanıyor</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>(ILO + adapter)</source>
        <translation>(ILO + bağdaştırıcı)</translation>
    </message>
    <message>
        <source>(ILO only)</source>
        <translation>(yalnızca ILO)</translation>
    </message>
    <message>
        <source>%1 packets</source>
        <translation>%1 paket</translation>
    </message>
    <message>
        <source>(%1 shown)</source>
        <translation>(%1 gösteriliyor)</translation>
    </message>
    <message>
        <source>%1 failed / not sent</source>
        <translation>%1 başarısız / gönderilmedi</translation>
    </message>
    <message>
        <source>%1 dropped (buffer full)</source>
        <translation>%1 atıldı (arabellek dolu)</translation>
    </message>
    <message>
        <source>Open Network Log</source>
        <translation>Ağ Günlüğünü Aç</translation>
    </message>
    <message>
        <source>The network log could not be opened.</source>
        <translation>Ağ günlüğü açılamadı.</translation>
    </message>
    <message>
        <source>Save Network Log</source>
        <translation>Ağ Günlüğünü Kaydet</translation>
    </message>
    <message>
        <source>The network log could not be saved.</source>
        <translation>Ağ günlüğü kaydedilemedi.</translation>
    </message>
    <message>
        <source>Adapter capture unavailable: libpcap does not expose an interface with this address. Halvora ILO's own packet log is running.</source>
        <translation>Bağdaştırıcı yakalaması kullanılamıyor: libpcap bu adrese sahip bir arabirim sunmuyor. Halvora ILO'nun kendi paket günlüğü çalışıyor.</translation>
    </message>
    <message>
        <source>Adapter capture</source>
        <translation>Bağdaştırıcı yakalaması</translation>
    </message>
    <message>
        <source>Adapter capture could not be started:
%1

Halvora ILO's own packet log is still running, including packets that were never sent.</source>
        <translation>Bağdaştırıcı yakalaması başlatılamadı:
%1

Halvora ILO'nun kendi paket günlüğü, hiç gönderilmemiş paketler dahil çalışmaya devam ediyor.</translation>
    </message>
    <message>
        <source>Capture rights required</source>
        <translation>Yakalama izni gerekli</translation>
    </message>
    <message>
        <source>Adapter capture needs the packet capture capabilities.</source>
        <translation>Bağdaştırıcı yakalaması paket yakalama yetkilerine ihtiyaç duyar.</translation>
    </message>
    <message>
        <source>libpcap refused to open the adapter:

%1

Grant Halvora ILO the capture capabilities once (as an administrator), then start it again:

    %2

Halvora ILO's own packet log works without this and is already running.</source>
        <translation>libpcap bağdaştırıcıyı açmayı reddetti:

%1

Halvora ILO'ya yakalama yetkilerini bir kez (yönetici olarak) verin, ardından programı yeniden başlatın:

    %2

Halvora ILO'nun kendi paket günlüğü bunsuz da çalışır ve zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Display filter syntax</source>
        <translation>Görüntü filtresi söz dizimi</translation>
    </message>
    <message>
        <source>%1 rows: %2 logged by ILO + %3 captured at the adapter</source>
        <translation>%1 satır: ILO'nun kaydettiği %2 + bağdaştırıcıda yakalanan %3</translation>
    </message>
    <message>
        <source>Halvora Network Log (*.hlog)</source>
        <translation>Halvora Ağ Günlüğü (*.hlog)</translation>
    </message>
    <message>
        <source>There is nothing to save.</source>
        <translation>Kaydedilecek bir şey yok.</translation>
    </message>
    <message>
        <source>Log Saved</source>
        <translation>Günlük Kaydedildi</translation>
    </message>
    <message>
        <source>The network log was saved.</source>
        <translation>Ağ günlüğü kaydedildi.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Save Network Log As</source>
        <translation>Ağ Günlüğünü Farklı Kaydet</translation>
    </message>
    <message>
        <source>Unsaved Network Log</source>
        <translation>Kaydedilmemiş Ağ Günlüğü</translation>
    </message>
    <message>
        <source>The captured network log has not been saved.</source>
        <translation>Yakalanan ağ günlüğü kaydedilmedi.</translation>
    </message>
    <message>
        <source>The temporary copy is deleted when Halvora ILO closes, so the log will be lost unless you save it now.</source>
        <translation>Geçici kopya Halvora ILO kapanırken silinir; şimdi kaydetmezseniz günlük kaybolur.</translation>
    </message>
    <message>
        <source>Offset %1, 1 byte

</source>
        <translation>Konum %1, 1 bayt

</translation>
    </message>
    <message>
        <source>Offset %1, %2 bytes

</source>
        <translation>Konum %1, %2 bayt

</translation>
    </message>
    <message>
        <source>Its one whole record was opened.</source>
        <translation>Günlüğün 1 tam kaydı açıldı.</translation>
    </message>
    <message>
        <source>Its %1 whole records were opened.</source>
        <translation>Günlüğün %1 tam kaydı açıldı.</translation>
    </message>
    <message>
        <source>The last byte of the file was left out.</source>
        <translation>Dosyanın sonundaki 1 bayt dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>The last %1 bytes of the file were left out.</source>
        <translation>Dosyanın sonundaki %1 bayt dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>The network log ends inside a record: it was cut short while it was written or copied.</source>
        <translation>Ağ günlüğü bir kaydın ortasında bitiyor: yazılırken ya da kopyalanırken yarım kalmış.</translation>
    </message>
    <message>
        <source>1 packet</source>
        <translation>1 paket</translation>
    </message>
    <message>
        <source>The file holds the latest %1 packets, those the table still shows. The capture is not marked as saved, so closing still asks about it.</source>
        <translation>Dosya, tablonun hâlâ gösterdiği en son %1 paketi içeriyor. Yakalama kaydedildi olarak işaretlenmedi; bu yüzden kapatırken yine sorulacak.</translation>
    </message>
    <message>
        <source>The network log was saved without the earliest packet of the capture.</source>
        <translation>Ağ günlüğü, yakalamanın en eski paketi olmadan kaydedildi.</translation>
    </message>
    <message>
        <source>The network log was saved without the earliest %1 packets of the capture.</source>
        <translation>Ağ günlüğü, yakalamanın en eski %1 paketi olmadan kaydedildi.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Alındı</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gönderildi</translation>
    </message>
    <message>
        <source>SEND FAILED</source>
        <translation>GÖNDERME BAŞARISIZ</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>GÖNDERİLMEDİ</translation>
    </message>
    <message>
        <source>PARTIAL WRITE</source>
        <translation>KISMİ YAZMA</translation>
    </message>
    <message>
        <source>%1 received packets lost before they were read (receive buffer full)</source>
        <translation>%1 alınan paket okunmadan kayboldu (alma arabelleği dolu)</translation>
    </message>
    <message>
        <source>Saving the Network Log</source>
        <translation>Ağ günlüğü kaydediliyor</translation>
    </message>
    <message>
        <source>Writing the network log into %1</source>
        <translation>Ağ günlüğü %1 içine yazılıyor</translation>
    </message>
    <message>
        <source>%1 of %2 packets</source>
        <translation>%1 / %2 paket</translation>
    </message>
    <message>
        <source>%1 captured in all: the table keeps the newest, a save holds every one</source>
        <translation>Toplam %1 yakalandı: tablo en yenileri tutar, kaydetme hepsini içerir</translation>
    </message>
</context>
<context>
    <name>PatchFile</name>
    <message>
        <source>The patch holds no valid group list ("corePatchData" is not a list).</source>
        <translation>Patch geçerli bir grup listesi içermiyor ("corePatchData" bir liste değil).</translation>
    </message>
    <message>
        <source>The patch is nested too deeply to be a patch file.</source>
        <translation>Patch, bir patch dosyası olamayacak kadar derin iç içe.</translation>
    </message>
    <message>
        <source>The list "%1" holds %2 entries; at most %3 are supported.</source>
        <translation>"%1" listesi %2 kayıt içeriyor; en fazla %3 destekleniyor.</translation>
    </message>
    <message>
        <source>The patch holds more than %1 LEDs and kinetic items.</source>
        <translation>Patch %1'den fazla LED ve kinetik öğe içeriyor.</translation>
    </message>
    <message>
        <source>The patch file is too large (%1 bytes; at most %2).</source>
        <translation>Patch dosyası çok büyük (%1 bayt; en fazla %2).</translation>
    </message>
    <message>
        <source>The patch file is not valid JSON: %1 (at byte %2).</source>
        <translation>Patch dosyası geçerli JSON değil: %1 (bayt %2).</translation>
    </message>
    <message>
        <source>The patch file does not hold a patch (its content is not a JSON object).</source>
        <translation>Patch dosyası bir patch içermiyor (içeriği bir JSON nesnesi değil).</translation>
    </message>
    <message>
        <source>The patch file "%1" could not be opened: %2</source>
        <translation>"%1" patch dosyası açılamadı: %2</translation>
    </message>
    <message>
        <source>The patch file "%1" could not be read: %2</source>
        <translation>"%1" patch dosyası okunamadı: %2</translation>
    </message>
</context>
<context>
    <name>PatchStartWindow</name>
    <message>
        <source>New Patch Project</source>
        <translation>Yeni Patch Projesi</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokol:</translation>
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
        <translation>Cihaz:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation>Yeni Patch</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Project name cannot be empty!</source>
        <translation>Proje adı boş olamaz!</translation>
    </message>
    <message>
        <source>The system cannot find the path specified</source>
        <translation>Sistem belirtilen yolu bulamıyor</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>The current patch will be saved and closed.
Are you sure you want to continue?</source>
        <translation>Geçerli patch kaydedilip kapatılacak.
Devam etmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>PatchWindow</name>
    <message>
        <source>Patch Window</source>
        <translation>Patch Penceresi</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Hedef: </translation>
    </message>
    <message>
        <source>By Insertion Order</source>
        <translation>Ekleme sırası</translation>
    </message>
    <message>
        <source>By Channel Number</source>
        <translation>Kanal numarası</translation>
    </message>
    <message>
        <source>By Universe Number</source>
        <translation>Universe numarası</translation>
    </message>
    <message>
        <source>Sorting Method:</source>
        <translation>Sıralama Yöntemi:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Cihaz</translation>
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
        <translation>Seçilen cihaz türünü bu patch'e uygula</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Text Content:</source>
        <translation>Metin İçeriği:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>No Text</source>
        <translation>Metin Yok</translation>
    </message>
    <message>
        <source>3D Preview</source>
        <translation>3B Önizleme</translation>
    </message>
    <message>
        <source>Z Layers (Depth)</source>
        <translation>Z Katmanı (Derinlik)</translation>
    </message>
    <message>
        <source>Fixture Layers</source>
        <translation>Fikstür Katmanları</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Arka Plan Resimleri</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Create
Patch</source>
        <translation>Patch
Oluştur</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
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
        <translation>Ortaya Hizala</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Üste Hizala</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>X'i Çevir</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Y'yi Çevir</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Sola Hizala</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alta Hizala</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Merkeze Hizala</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Sağa Hizala</translation>
    </message>
    <message>
        <source>Item Box</source>
        <translation>Öğe Kutusu</translation>
    </message>
    <message>
        <source>Add  Fixture</source>
        <translation>Fikstür Ekle</translation>
    </message>
    <message>
        <source>Remove Fixture</source>
        <translation>Fikstür Kaldır</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Grup Ekle</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Grup Kaldır</translation>
    </message>
    <message>
        <source>Add Corvane</source>
        <translation>Corvane Ekle</translation>
    </message>
    <message>
        <source>Remove Corvane</source>
        <translation>Corvane Kaldır</translation>
    </message>
    <message>
        <source>Select a corvane in the tree to edit its settings.</source>
        <translation>Ayarlarını düzenlemek için ağaçtan bir corvane seçin.</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation>Yeni Patch</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The patch could not be opened: the output did not pause.</source>
        <translation>Patch açılamadı: çıkış duraklatılamadı.</translation>
    </message>
    <message>
        <source>Open Patch File</source>
        <translation>Patch Dosyası Aç</translation>
    </message>
    <message>
        <source>HPatch Files (*.hpatch)</source>
        <translation>HPatch Dosyaları (*.hpatch)</translation>
    </message>
    <message>
        <source>Save Patch As</source>
        <translation>Patch'i Farklı Kaydet</translation>
    </message>
    <message>
        <source>The group could not be added: the output did not pause.</source>
        <translation>Grup eklenemedi: çıkış duraklatılamadı.</translation>
    </message>
    <message>
        <source>The patch already uses %1.</source>
        <translation>Patch zaten %1 kullanıyor.</translation>
    </message>
    <message>
        <source>Change Device</source>
        <translation>Cihazı Değiştir</translation>
    </message>
    <message>
        <source>Change the device type of this patch from %1 to %2?

This changes the Art-Net packet dialect used for broadcast and recording. Save the patch to make it permanent.</source>
        <translation>Bu patch'in cihaz türü %1'den %2'ye değiştirilsin mi?

Bu, yayın ve kayıt için kullanılan Art-Net paket lehçesini değiştirir. Kalıcı olması için patch'i kaydedin.</translation>
    </message>
    <message>
        <source>The autosaved patch could not be opened.</source>
        <translation>Otomatik kaydedilen patch açılamadı.</translation>
    </message>
    <message>
        <source>The autosaved patch file is damaged and cannot be read.</source>
        <translation>Otomatik kaydedilen patch dosyası hasarlı ve okunamıyor.</translation>
    </message>
    <message>
        <source>Recover AutoSaved Patch</source>
        <translation>Otomatik Kaydedilen Patch'i Kurtar</translation>
    </message>
    <message>
        <source>Halvora ILO did not shut down properly last time.

An autosaved patch from %1 was found.
Do you want to load it?</source>
        <translation>Halvora ILO son kez düzgün kapanmadı.

%1 tarihli otomatik kaydedilmiş bir patch bulundu.
Yüklemek ister misiniz?</translation>
    </message>
    <message>
        <source>Fixtures added to cluster</source>
        <translation>Fikstürler kümeye eklendi</translation>
    </message>
    <message>
        <source>One or more of the selected fixtures already belong to an existing cluster. That cluster's remaining members have been added automatically, so the new cluster will contain the whole of it.</source>
        <translation>Seçilen fikstürlerden biri veya birkaçı zaten mevcut bir kümeye ait. O kümenin kalan üyeleri otomatik olarak eklendi; böylece yeni küme onun tamamını içerecek.</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>Yeni Küme</translation>
    </message>
    <message>
        <source>Cluster Name:</source>
        <translation>Küme Adı:</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Küme</translation>
    </message>
    <message>
        <source>Select Cluster Color</source>
        <translation>Küme Rengini Seç</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation>Kümeyi Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Change Cluster Color</source>
        <translation>Küme Rengini Değiştir</translation>
    </message>
    <message>
        <source>Legacy Project Format Detected</source>
        <translation>Eski Proje Biçimi Algılandı</translation>
    </message>
    <message>
        <source>This project was saved in an older version of Halvora Ilo. To ensure correct operation, the file needs to be converted to the new patch architecture.

Do you want to automatically convert and open this project?
(A backup of your original project file will be preserved.)</source>
        <translation>Bu proje Halvora Ilo'nun eski bir sürümüyle kaydedilmiş. Doğru çalışması için dosyanın yeni patch mimarisine dönüştürülmesi gerekiyor.

Bu projeyi otomatik olarak dönüştürüp açmak ister misiniz?
(Özgün proje dosyanızın bir yedeği korunacak.)</translation>
    </message>
    <message>
        <source>This image has no content to export.</source>
        <translation>Bu resimde dışa aktarılacak içerik yok.</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG Resmi (*.png)</translation>
    </message>
    <message>
        <source>JPEG Image (*.jpeg)</source>
        <translation>JPEG Resmi (*.jpeg)</translation>
    </message>
    <message>
        <source>JPG Image (*.jpg)</source>
        <translation>JPG Resmi (*.jpg)</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Resmi Farklı Kaydet</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Resmi Kaydet</translation>
    </message>
    <message>
        <source>Image Saved</source>
        <translation>Resim Kaydedildi</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Kaydetme Başarısız</translation>
    </message>
    <message>
        <source>The image was saved successfully.</source>
        <translation>Resim başarıyla kaydedildi.</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Resim kaydedilemedi.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>%3 x %4 px</source>
        <translation>%3 x %4 px</translation>
    </message>
    <message>
        <source>There is no image in the patch to update.</source>
        <translation>Patch'te güncellenecek resim yok.</translation>
    </message>
    <message>
        <source>Aspect Ratio Mismatch</source>
        <translation>En Boy Oranı Uyuşmazlığı</translation>
    </message>
    <message>
        <source>The new image has a different aspect ratio</source>
        <translation>Yeni resmin en boy oranı farklı</translation>
    </message>
    <message>
        <source>Choose how the replacement should fit into the existing image box.</source>
        <translation>Yeni resmin mevcut resim kutusuna nasıl yerleşeceğini seçin.</translation>
    </message>
    <message>
        <source>Current box</source>
        <translation>Mevcut kutu</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 x %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 x %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Yeni resim</translation>
    </message>
    <message>
        <source>&lt;b&gt;%4 x %5&lt;/b&gt;</source>
        <translation>&lt;b&gt;%4 x %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Keep current box (%1 x %2)</source>
        <translation>Mevcut kutuyu koru (%1 x %2)</translation>
    </message>
    <message>
        <source>Use new size (%1 x %2)</source>
        <translation>Yeni boyutu kullan (%1 x %2)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The patch was not changed: the output did not pause in time.</source>
        <translation>Patch değiştirilmedi: çıkış zamanında duraklatılamadı.</translation>
    </message>
    <message>
        <source>Select Image Path:</source>
        <translation>Resim Yolu Seç:</translation>
    </message>
    <message>
        <source>The patch was converted to the new layout.

Groups: %1
Corvanes: %2  (%3 Corvane records in the old file)
Fixtures: %4  (%5 in the old file)
Pixels: %6 LEDs + %7 kinetics
Scene items: %8</source>
        <translation>Patch yeni mimariye dönüştürüldü.

Gruplar: %1
Corvane: %2  (eski dosyada %3 Corvane kaydı)
Fikstür: %4  (eski dosyada %5)
Piksel: %6 LED + %7 kinetik
Sahne nesnesi: %8</translation>
    </message>
    <message>
        <source>

%1 fixture(s) spanning more than one universe were split into parts (in the new layout every fixture belongs to one Corvane).</source>
        <translation>

%1 fikstür birden fazla universe'e yayıldığı için parçalara bölündü (yeni mimaride her fikstür tek bir Corvane'e aittir).</translation>
    </message>
    <message>
        <source>

%1 Corvane records sharing one Art-Net address (IP + Net + Subnet + Universe) were merged under one Corvane.</source>
        <translation>

%1 Corvane kaydı aynı Art-Net adresini (IP + Net + Subnet + Universe) paylaştığı için tek Corvane altında birleştirildi.</translation>
    </message>
    <message>
        <source>

Backup of the original file:
%1</source>
        <translation>

Özgün dosyanın yedeği:
%1</translation>
    </message>
    <message>
        <source>

The converted patch is not saved yet; saving it asks for a new name so that the old file is not overwritten.</source>
        <translation>

Dönüştürülen patch henüz kaydedilmedi; eski dosyanın üzerine yazılmaması için kaydederken yeni bir ad sorulacaktır.</translation>
    </message>
    <message>
        <source>

WARNING: the pixel count was not kept. Check the patch before using it in a show.</source>
        <translation>

DİKKAT: piksel sayısı korunmadı. Patch'i yayına almadan önce kontrol edin.</translation>
    </message>
    <message>
        <source>Conversion finished (with warnings)</source>
        <translation>Dönüşüm tamamlandı (uyarılarla)</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Dönüşüm tamamlandı</translation>
    </message>
    <message>
        <source>Show or Hide the Pattern Lines</source>
        <translation>Desen Çizgilerini Göster veya Gizle</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Izgarayı Göster</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>Eksenleri Göster</translation>
    </message>
    <message>
        <source>Centre the Items on the Origin</source>
        <translation>Öğeleri Orijine Ortala</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Fit the Patch in the View</source>
        <translation>Patch'i Görünüme Sığdır</translation>
    </message>
    <message>
        <source>Zoom to a Drawn Rectangle</source>
        <translation>Çizilen Dikdörtgene Yakınlaştır</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Yatay Dağıt</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Dikey Dağıt</translation>
    </message>
    <message>
        <source>Move the Fixture Layer Up</source>
        <translation>Fikstür Katmanını Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move the Fixture Layer Down</source>
        <translation>Fikstür Katmanını Aşağı Taşı</translation>
    </message>
    <message>
        <source>Open Patch</source>
        <translation>Patch Aç</translation>
    </message>
    <message>
        <source>Save Patch</source>
        <translation>Patch Kaydet</translation>
    </message>
    <message>
        <source>Select at least 2 items (or clusters) to align.</source>
        <translation>Hizalama için en az 2 öğe (ya da küme) seçin.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Dönüşüm başarısız</translation>
    </message>
    <message>
        <source>The patch could not be converted to the new layout.

%1

Your original file was not changed.</source>
        <translation>Patch yeni mimariye dönüştürülemedi.

%1

Özgün dosyanız değiştirilmedi.</translation>
    </message>
    <message>
        <source>An unknown data error occurred.</source>
        <translation>Bilinmeyen bir veri hatası oluştu.</translation>
    </message>
    <message>
        <source>Patch saved: %1</source>
        <translation>Patch kaydedildi: %1</translation>
    </message>
    <message>
        <source>Please select a fixture or an image.</source>
        <translation>Lütfen bir fikstür veya resim seçin.</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Grup 1</translation>
    </message>
    <message>
        <source>Select group to remove:</source>
        <translation>Kaldırılacak grubu seçin:</translation>
    </message>
    <message>
        <source>Change Group Color</source>
        <translation>Grup Rengini Değiştir</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>Öğe Seç</translation>
    </message>
    <message>
        <source>Please select a Corvane from the tree to remove.</source>
        <translation>Lütfen kaldırılacak Corvane'i ağaçtan seçin.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to remove '%1' and all its fixtures?</source>
        <translation>'%1' ve tüm fikstürleri kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Select fixture to remove:</source>
        <translation>Kaldırılacak fikstürü seçin:</translation>
    </message>
    <message>
        <source>Corvane Channel Limit</source>
        <translation>Corvane Kanal Sınırı</translation>
    </message>
    <message>
        <source>Move the overflow to a new corvane</source>
        <translation>Taşanı yeni Corvane'e taşı</translation>
    </message>
    <message>
        <source>Target group '%1' not found.</source>
        <translation>Hedef grup '%1' bulunamadı.</translation>
    </message>
    <message>
        <source>Rename the group chosen in the tree, or the cluster of the selected fixture</source>
        <translation>Ağaçta seçilen grubu veya seçili fikstürün kümesini yeniden adlandır</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Ad Değiştir</translation>
    </message>
    <message>
        <source>Change the color of the group chosen in the tree, or of the cluster of the selected fixture</source>
        <translation>Ağaçta seçilen grubun veya seçili fikstürün kümesinin rengini değiştir</translation>
    </message>
    <message>
        <source>Group Color</source>
        <translation>Grup Rengi</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Grup Adı:</translation>
    </message>
    <message>
        <source>Select a fixture or an image to move.</source>
        <translation>Taşımak için bir armatür veya görüntü seçin.</translation>
    </message>
    <message>
        <source>Select at least 2 items (or clusters) to distribute.</source>
        <translation>Dağıtmak için en az 2 öğe (veya küme) seçin.</translation>
    </message>
    <message>
        <source>The patch could not be opened.</source>
        <translation>Patch açılamadı.</translation>
    </message>
    <message>
        <source>The patch could not be saved.</source>
        <translation>Patch kaydedilemedi.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(adsız)</translation>
    </message>
    <message>
        <source>Plain Art-Net carries at most &lt;b&gt;%1&lt;/b&gt; channels per corvane: a standard node takes one universe. Kept on one corvane, only its first %1 channels go out and the live window names the rest. Under File → Options → Patch → Corvane Channel Limit you can set a lower limit.</source>
        <translation>Düz Art-Net corvane başına en fazla &lt;b&gt;%1&lt;/b&gt; kanal taşır: standart bir node tek bir universe alır. Tek bir corvane'de tutulursa yalnızca ilk %1 kanalı gönderilir ve canlı pencere geri kalanı bildirir. Dosya → Seçenekler → Patch → Corvane Kanal Sınırı altında daha düşük bir sınır belirleyebilirsiniz.</translation>
    </message>
    <message>
        <source>The limit for corvanes is &lt;b&gt;%1&lt;/b&gt; channels. You can change it under File → Options → Patch → Corvane Channel Limit.</source>
        <translation>Corvane sınırı &lt;b&gt;%1&lt;/b&gt; kanaldır. Bunu Dosya → Seçenekler → Patch → Corvane Kanal Sınırı altında değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>This fixture exceeds the corvane channel limit</source>
        <translation>Bu fikstür corvane kanal sınırını aşıyor</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>Currently used</source>
        <translation>Şu an kullanılan</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 kanal</translation>
    </message>
    <message>
        <source>This fixture</source>
        <translation>Bu fikstür</translation>
    </message>
    <message>
        <source>+%1 ch</source>
        <translation>+%1 kanal</translation>
    </message>
    <message>
        <source>Would reach</source>
        <translation>Ulaşacağı</translation>
    </message>
    <message>
        <source>If you slice, this is what you get</source>
        <translation>Bölerseniz sonuç şöyle olur</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksel</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>… %1 more</source>
        <translation>… %1 tane daha</translation>
    </message>
    <message>
        <source>Green rows are corvanes that will be created. They keep the same target IP and continue from the next free universe.</source>
        <translation>Yeşil satırlar oluşturulacak corvane'lerdir. Aynı hedef IP'yi korur ve bir sonraki boş universe'ten devam ederler.</translation>
    </message>
    <message>
        <source>Patch Editor – %1 (%2)</source>
        <translation>Patch Düzenleyici – %1 (%2)</translation>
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
        <translation>Aynı Corvane'e ekle (%1 kanal)</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>ch %1 - %2</source>
        <translation>kanal %1 - %2</translation>
    </message>
    <message>
        <source>

The backup of the original file could not be written: %1</source>
        <translation>

Özgün dosyanın yedeği yazılamadı: %1</translation>
    </message>
    <message>
        <source>%1.bak to %1.bak%2 exist already; move or delete some of them to have a new copy made</source>
        <translation>%1.bak ile %1.bak%2 arası zaten mevcut; yeni bir kopya oluşturulması için bunların bir kısmını taşıyın veya silin</translation>
    </message>
    <message>
        <source>Sliced fixture pieces of this patch (%1) had been saved stretched over the whole fixture by an earlier version. Each piece covers its own part again, so every LED samples where the fixture shows it; save the patch to keep it so.</source>
        <translation>Bu patch'in bölünmüş fikstür parçaları (%1) önceki bir sürüm tarafından tüm fikstüre yayılmış olarak kaydedilmişti. Her parça yeniden kendi bölümünü kaplıyor, böylece her LED fikstürün gösterdiği yerden örnekleniyor; böyle kalması için patch'i kaydedin.</translation>
    </message>
</context>
<context>
    <name>PcapCapture</name>
    <message>
        <source>libpcap is not installed. Full adapter capture needs libpcap (the Debian package libpcap0.8). Halvora ILO's own packet log works without it.</source>
        <translation>libpcap kurulu değil. Tam bağdaştırıcı yakalaması libpcap gerektirir (Debian paketi libpcap0.8). Halvora ILO'nun kendi paket günlüğü onsuz da çalışır.</translation>
    </message>
    <message>
        <source>libpcap was found but does not expose the expected functions.</source>
        <translation>libpcap bulundu ancak beklenen işlevleri sunmuyor.</translation>
    </message>
</context>
<context>
    <name>PeriodInspectorWindow</name>
    <message>
        <source>Frame Number</source>
        <translation>Kare Numarası</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamik</translation>
    </message>
    <message>
        <source>Chaotic</source>
        <translation>Kaotik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The period file could not be written:
%1</source>
        <translation>Periyot dosyası yazılamadı:
%1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Animation Period Inspector</source>
        <translation>Animasyon Periyodu Denetçisi</translation>
    </message>
    <message>
        <source>Frame: 0</source>
        <translation>Kare: 0</translation>
    </message>
    <message>
        <source>NO MATCH</source>
        <translation>EŞLEŞME YOK</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>Kare: %1</translation>
    </message>
    <message>
        <source>INITIAL FRAME</source>
        <translation>İLK KARE</translation>
    </message>
    <message>
        <source>INVALID ANIMATION</source>
        <translation>GEÇERSİZ ANİMASYON</translation>
    </message>
    <message>
        <source>MATCH FOUND at Frame %1!</source>
        <translation>%1. KAREDE EŞLEŞME BULUNDU!</translation>
    </message>
    <message>
        <source>Diff: %1</source>
        <translation>Fark: %1</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture %1 was not found.</source>
        <translation>%1 resmi bulunamadı.</translation>
    </message>
    <message>
        <source>It holds no picture.</source>
        <translation>Resim içermiyor.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a picture: it does not decode (%2).</source>
        <translation>%1 resim olarak kullanılamaz: çözülemiyor (%2).</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>Czechia</source>
        <translation>Çekya</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Kuzey Makedonya</translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translation>Türkiye</translation>
    </message>
</context>
<context>
    <name>PlaylistCheck</name>
    <message>
        <source>text</source>
        <translation>metin</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>bir sayı</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>bir nesne</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>bir liste</translation>
    </message>
    <message>
        <source>The value at "%1" is not %2.</source>
        <translation>"%1" konumundaki değer %2 değil.</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>resim içermiyor</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation>%1 sa %2 dk %3 sn</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 dk %2 sn</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>"%1" on %2 at %3</source>
        <translation>"%1", %2 üzerinde, %3</translation>
    </message>
    <message>
        <source>no video file is chosen</source>
        <translation>video dosyası seçilmemiş</translation>
    </message>
    <message>
        <source>no picture file is chosen</source>
        <translation>resim dosyası seçilmemiş</translation>
    </message>
    <message>
        <source>its video file is missing</source>
        <translation>video dosyası eksik</translation>
    </message>
    <message>
        <source>its picture file is missing</source>
        <translation>resim dosyası eksik</translation>
    </message>
    <message>
        <source>its video file cannot be read</source>
        <translation>video dosyası okunamıyor</translation>
    </message>
    <message>
        <source>its picture file cannot be read</source>
        <translation>resim dosyası okunamıyor</translation>
    </message>
    <message>
        <source>its video file cannot be decoded</source>
        <translation>video dosyası çözülemiyor</translation>
    </message>
    <message>
        <source>its picture file cannot be decoded</source>
        <translation>resim dosyası çözülemiyor</translation>
    </message>
</context>
<context>
    <name>PlaylistPreviewWindow</name>
    <message>
        <source>Playlist Live Preview</source>
        <translation>Oynatma Listesi Canlı Önizleme</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderDialog</name>
    <message>
        <source>Render Playlist</source>
        <translation>Oynatma Listesini Render Al</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Biçim:</translation>
    </message>
    <message>
        <source>HPX (Art-Net Record)</source>
        <translation>HPX (Art-Net Kaydı)</translation>
    </message>
    <message>
        <source>MP4 (Video)</source>
        <translation>MP4 (Video)</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dosya Adı:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dosya Adı</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>Kayıt Konumu:</translation>
    </message>
    <message>
        <source>Select Record Location</source>
        <translation>Kayıt Konumunu Seç</translation>
    </message>
    <message>
        <source>Record Length:</source>
        <translation>Kayıt Uzunluğu:</translation>
    </message>
    <message>
        <source>Full Timeline</source>
        <translation>Tüm Zaman Çizelgesi</translation>
    </message>
    <message>
        <source>Duration (Seconds)</source>
        <translation>Süre (Saniye)</translation>
    </message>
    <message>
        <source>Period Count</source>
        <translation>Periyot Sayısı</translation>
    </message>
    <message>
        <source>Frame Count</source>
        <translation>Kare Sayısı</translation>
    </message>
    <message>
        <source>Full Timeline: renders the timeline once, from the start to the end of the last block.
Duration: renders exactly seconds x FPS frames; the timeline loops if it is shorter.
Period Count: one period is one full pass of the timeline; renders N seamless loops.
Frame Count: renders exactly N frames.</source>
        <translation>Tüm Zaman Çizelgesi: zaman çizelgesini baştan son bloğun sonuna kadar bir kez render alır.
Süre: tam olarak saniye x FPS kare render alır; zaman çizelgesi daha kısaysa döngüye girer.
Periyot Sayısı: bir periyot zaman çizelgesinin tam bir geçişidir; N kesintisiz döngü render alır.
Kare Sayısı: tam olarak N kare render alır.</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Kanal Modu:</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation>Dinamik Kanal Modu</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation>512 Kanal Modu</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation>1024 Kanal Modu</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation>2048 Kanal Modu</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation>4096 Kanal Modu</translation>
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
        <translation>Dinamik: her universe, gerçekte kullandığı en yüksek
  kanala kadar kaydedilir.
512 / 1024 / 2048 / 4096: her universe tam olarak bu
  uzunlukta kaydedilir. Uzun veriler kırpılır, kısa
  veriler sıfırla doldurulur ve paketin uzunluk alanı
  buna göre ayarlanır.

Bu yalnızca kayıt için geçerlidir; yayının Art-Net
  penceresinde kendi seçicisi vardır.</translation>
    </message>
    <message>
        <source>Video Content:</source>
        <translation>Video İçeriği:</translation>
    </message>
    <message>
        <source>All Groups: every group is placed in its own cell, as in the playlist monitor.
A single group: only that group's frame is rendered, as in its own preview.</source>
        <translation>Tüm Gruplar: oynatma listesi monitöründeki gibi her grup kendi hücresine yerleştirilir.
Tek bir grup: kendi önizlemesindeki gibi yalnızca o grubun karesi render alınır.</translation>
    </message>
    <message>
        <source>GPS Sync Compatible Record (BALNO)</source>
        <translation>GPS Senkron Uyumlu Kayıt (BALNO)</translation>
    </message>
    <message>
        <source>BALNO: the devices synchronize themselves over GPS.

The recording is split into one file per group and every
  file starts with the GPS-Sync metadata block. The target
  FPS written into that block is your current FPS setting.

TOV6S units are synchronized over the cable, not over GPS;
  for them use the TOV6S box below.</source>
        <translation>BALNO: cihazlar kendilerini GPS üzerinden senkronize eder.

Kayıt her grup için bir dosyaya bölünür ve her dosya
  GPS-Sync meta veri bloğuyla başlar. Bu bloğa yazılan
  hedef FPS, mevcut FPS ayarınızdır.

TOV6S üniteleri GPS ile değil kablo üzerinden senkronize edilir;
  onlar için aşağıdaki TOV6S kutusunu kullanın.</translation>
    </message>
    <message>
        <source>TOV6S Sync Compatible Record (Wired)</source>
        <translation>TOV6S Senkron Uyumlu Kayıt (Kablolu)</translation>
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
        <translation>TOV6S: cihazlar GPS ile değil, kablo üzerinden
  senkronize edilir.

Kayıt, GPS yolundaki gibi her grup için bir dosyaya
  bölünür; kayıt mekanizması aynıdır.

Tek fark meta veriye yazılan hedef FPS'tir: bu,
  FPS ayarınız değil, patch'in en yüklü universe'ü için
  önerilen FPS'tir; böylece kabloyla senkronize tüm
  TOV6S'ler aynı hızda çalışır.
  FPS ayarınızın kendisine dokunulmaz.</translation>
    </message>
    <message>
        <source>Start Render</source>
        <translation>Render Başlat</translation>
    </message>
    <message>
        <source>All Groups (Monitor)</source>
        <translation>Tüm Gruplar (Monitör)</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Start Render (HPX)</source>
        <translation>Render Başlat (HPX)</translation>
    </message>
    <message>
        <source>Start Render (MP4)</source>
        <translation>Render Başlat (MP4)</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Süre: %1</translation>
    </message>
    <message>
        <source>Rate: %1 FPS</source>
        <translation>Hız: %1 FPS</translation>
    </message>
    <message>
        <source>Target: %1 frames  (timeline %2)</source>
        <translation>Hedef: %1 kare  (zaman çizelgesi %2)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The following file(s) already exist and will be replaced when the render completes successfully:

%1

Do you want to continue?</source>
        <translation>Aşağıdaki dosya(lar) zaten var ve render başarıyla tamamlandığında değiştirilecek:

%1

Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Klasör Seç</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation> periyot</translation>
    </message>
    <message>
        <source> frame(s)</source>
        <translation> kare</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for GPS-synchronized BALNO devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file. Do you approve?</source>
        <translation>Bu özellik, kaydedilen paketi yalnızca GPS ile senkronize BALNO cihazları için özelleştirir. Harici cihazlar ve kullanımlar için satın alınmış cihazlarda oynatılamaz. Her grup kendi kayıt dosyasına ayrılacaktır. Onaylıyor musunuz?</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

No driven channel was found in the patch, so the recording will keep your current %1 FPS setting.

Do you approve?</source>
        <translation>Bu özellik, kaydedilen paketi yalnızca kabloyla senkronize TOV6S cihazları için özelleştirir. Harici cihazlar ve kullanımlar için satın alınmış cihazlarda oynatılamaz. Her grup kendi kayıt dosyasına ayrılacaktır.

Patch'te sürülen bir kanal bulunamadı; bu yüzden kayıt mevcut %1 FPS ayarınızı koruyacak.

Onaylıyor musunuz?</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

The target FPS written into the recording will be %1 (recommended for the heaviest universe of the patch), not your current %2 FPS setting. Your FPS setting is not changed.

Do you approve?</source>
        <translation>Bu özellik, kaydedilen paketi yalnızca kabloyla senkronize TOV6S cihazları için özelleştirir. Harici cihazlar ve kullanımlar için satın alınmış cihazlarda oynatılamaz. Her grup kendi kayıt dosyasına ayrılacaktır.

Kayda yazılacak hedef FPS, mevcut %2 FPS ayarınız değil, %1 olacak (patch'in en yüklü universe'ü için önerilen). FPS ayarınız değiştirilmez.

Onaylıyor musunuz?</translation>
    </message>
    <message>
        <source>Please check file name and location.</source>
        <translation>Lütfen dosya adını ve konumunu kontrol edin.</translation>
    </message>
    <message>
        <source>The file name contains characters that are not allowed: %1</source>
        <translation>Dosya adı izin verilmeyen karakterler içeriyor: %1</translation>
    </message>
    <message>
        <source>The save location does not exist:
%1</source>
        <translation>Kayıt konumu mevcut değil:
%1</translation>
    </message>
    <message>
        <source>The timeline is empty. Add at least one animation before rendering.</source>
        <translation>Zaman çizelgesi boş. Render almadan önce en az bir animasyon ekleyin.</translation>
    </message>
    <message>
        <source>playlist_render</source>
        <extracomment>The file name proposed for a render: a single word, no spaces or special characters.</extracomment>
        <translation>oynatma_listesi_render</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderProgressWindow</name>
    <message>
        <source>Rendering Playlist</source>
        <translation>Oynatma Listesi Render Alınıyor</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel Render</source>
        <translation>Render'ı İptal Et</translation>
    </message>
    <message>
        <source>Rendering playlist as %1</source>
        <translation>Oynatma listesi %1 olarak render alınıyor</translation>
    </message>
    <message>
        <source>Preparing render...</source>
        <translation>Render hazırlanıyor...</translation>
    </message>
    <message>
        <source>Final checks in progress</source>
        <translation>Son kontroller yapılıyor</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>Kareler render alınıyor...</translation>
    </message>
    <message>
        <source>Finalizing output files...</source>
        <translation>Çıktı dosyaları tamamlanıyor...</translation>
    </message>
    <message>
        <source>Frames: %1 / %2</source>
        <translation>Kareler: %1 / %2</translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>Geçen: %1</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>Kalan: %1</translation>
    </message>
    <message>
        <source>Render completed</source>
        <translation>Render tamamlandı</translation>
    </message>
    <message>
        <source>The output was written and verified.</source>
        <translation>Çıktı yazıldı ve doğrulandı.</translation>
    </message>
    <message>
        <source>Render cancelled</source>
        <translation>Render iptal edildi</translation>
    </message>
    <message>
        <source>The render was cancelled. No output file was kept.</source>
        <translation>Render iptal edildi. Hiçbir çıktı dosyası tutulmadı.</translation>
    </message>
    <message>
        <source>Render failed</source>
        <translation>Render başarısız</translation>
    </message>
    <message>
        <source>The render could not be completed. No output file was kept.</source>
        <translation>Render tamamlanamadı. Hiçbir çıktı dosyası tutulmadı.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>İptal ediliyor...</translation>
    </message>
    <message>
        <source>The output was written and verified, but these blocks came out black because their files could not be read:</source>
        <translation>Çıktı yazıldı ve doğrulandı, ancak dosyaları okunamadığı için bu bloklar siyah çıktı:</translation>
    </message>
    <message>
        <source>The render was cancelled. Nothing was written: the files already there are as they were.</source>
        <translation>İşleme iptal edildi. Hiçbir şey yazılmadı: mevcut dosyalar olduğu gibi duruyor.</translation>
    </message>
    <message>
        <source>The render could not be completed. Some files were replaced already; the details say which.</source>
        <translation>İşleme tamamlanamadı. Bazı dosyalar zaten değiştirildi; ayrıntılarda hangileri olduğu yazıyor.</translation>
    </message>
    <message>
        <source>The render could not be completed. Nothing was written: the files already there are as they were.</source>
        <translation>İşleme tamamlanamadı. Hiçbir şey yazılmadı: mevcut dosyalar olduğu gibi duruyor.</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderer</name>
    <message>
        <source>Writing to the file failed:
%1
%2</source>
        <translation>Dosyaya yazma başarısız:
%1
%2</translation>
    </message>
    <message>
        <source>No DMX data could be produced. The groups have no LED mapping in the playlist preview.</source>
        <translation>DMX verisi üretilemedi. Grupların oynatma listesi önizlemesinde LED eşlemesi yok.</translation>
    </message>
    <message>
        <source>Could not open the file for writing:
%1
%2</source>
        <translation>Dosya yazmak için açılamadı:
%1
%2</translation>
    </message>
    <message>
        <source>Verification failed: %1 could not be read back.</source>
        <translation>Doğrulama başarısız: %1 geri okunamadı.</translation>
    </message>
    <message>
        <source>Verification failed for %1: %2 bytes were written but %3 bytes were found on disk.</source>
        <translation>%1 için doğrulama başarısız: %2 bayt yazıldı ancak diskte %3 bayt bulundu.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header does not match the written data.</source>
        <translation>%1 için doğrulama başarısız: GPS başlığı yazılan veriyle uyuşmuyor.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header reports %2 frames instead of %3.</source>
        <translation>%1 için doğrulama başarısız: GPS başlığı %3 yerine %2 kare bildiriyor.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header frame size does not match the records.</source>
        <translation>%1 için doğrulama başarısız: GPS başlığındaki kare boyutu kayıtlarla uyuşmuyor.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the file ends early at frame %2.</source>
        <translation>%1 için doğrulama başarısız: dosya %2. karede erken bitiyor.</translation>
    </message>
    <message>
        <source>Verification failed for %1: packet %2 of frame %3 is malformed.</source>
        <translation>%1 için doğrulama başarısız: %3. karenin %2. paketi bozuk.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the time stamp of frame %2 is wrong.</source>
        <translation>%1 için doğrulama başarısız: %2. karenin zaman damgası yanlış.</translation>
    </message>
    <message>
        <source>Verification failed for %1: unexpected data after the last frame.</source>
        <translation>%1 için doğrulama başarısız: son kareden sonra beklenmeyen veri.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the checksum of the file does not match the rendered data.</source>
        <translation>%1 için doğrulama başarısız: dosyanın sağlama toplamı render alınan veriyle uyuşmuyor.</translation>
    </message>
    <message>
        <source>%1: GPS header OK (%2 frames, %3 universes, %4 FPS), %5, checksum verified</source>
        <translation>%1: GPS başlığı tamam (%2 kare, %3 universe, %4 FPS), %5, sağlama toplamı doğrulandı</translation>
    </message>
    <message>
        <source>%1: %2 frames x %3 packets, %4, checksum verified</source>
        <translation>%1: %2 kare x %3 paket, %4, sağlama toplamı doğrulandı</translation>
    </message>
    <message>
        <source>Could not replace %1 with the rendered file.</source>
        <translation>%1, render alınan dosyayla değiştirilemedi.</translation>
    </message>
    <message>
        <source>The video encoder stopped unexpectedly.
%1</source>
        <translation>Video kodlayıcı beklenmedik şekilde durdu.
%1</translation>
    </message>
    <message>
        <source>ffmpeg.exe was not found next to the application:
%1</source>
        <translation>ffmpeg uygulamanın yanında bulunamadı:
%1</translation>
    </message>
    <message>
        <source>Invalid video size.</source>
        <translation>Geçersiz video boyutu.</translation>
    </message>
    <message>
        <source>The video encoder (ffmpeg) could not be started.</source>
        <translation>Video kodlayıcı (ffmpeg) başlatılamadı.</translation>
    </message>
    <message>
        <source>The video encoder reported an error:
%1</source>
        <translation>Video kodlayıcı bir hata bildirdi:
%1</translation>
    </message>
    <message>
        <source>Verification failed: the video file %1 was not created.</source>
        <translation>Doğrulama başarısız: %1 video dosyası oluşturulmadı.</translation>
    </message>
    <message>
        <source>Verification failed: ffmpeg could not be started to check %1.</source>
        <translation>Doğrulama başarısız: %1 dosyasını kontrol etmek için ffmpeg başlatılamadı.</translation>
    </message>
    <message>
        <source>Verification failed: %1 could not be read as a video.
%2</source>
        <translation>Doğrulama başarısız: %1 video olarak okunamadı.
%2</translation>
    </message>
    <message>
        <source>Verification failed for %1: the video contains %2 frames but %3 were rendered.</source>
        <translation>%1 için doğrulama başarısız: video %2 kare içeriyor ancak %3 kare render alındı.</translation>
    </message>
    <message>
        <source>%1: %2 frames verified (%3 x %4, %5 FPS), %6</source>
        <translation>%1: %2 kare doğrulandı (%3 x %4, %5 FPS), %6</translation>
    </message>
    <message>
        <source>The Corvane "%1" of the group "%2" uses Net %3, SubNet %4, Universe %5. A recording holds Net 0-127, SubNet 0-15 and Universe 0-15 only; change its address in the patch.</source>
        <translation>"%2" grubunun "%1" Corvane'i Net %3, SubNet %4, Universe %5 kullanıyor. Bir kayıt yalnızca Net 0-127, SubNet 0-15 ve Universe 0-15 tutabilir; adresini patch'te değiştirin.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Dosya: %1</translation>
    </message>
</context>
<context>
    <name>PlaylistSelectionDialog</name>
    <message>
        <source>Select Playlist</source>
        <translation>Oynatma Listesi Seç</translation>
    </message>
    <message>
        <source>Open Playlist from File Explorer</source>
        <translation>Oynatma Listesini Dosya Gezgininden Aç</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Oynatma Listesi</translation>
    </message>
    <message>
        <source>Open Halvora Playlist</source>
        <translation>Halvora Oynatma Listesi Aç</translation>
    </message>
    <message>
        <source>Halvora Playlist files (*.hpn)</source>
        <translation>Halvora Oynatma Listesi dosyaları (*.hpn)</translation>
    </message>
</context>
<context>
    <name>PlaylistWindow</name>
    <message>
        <source>Playlist</source>
        <translation>Oynatma Listesi</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Displayed Group</source>
        <translation>Gösterilen Grup</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Tüm Gruplar</translation>
    </message>
    <message>
        <source>Animation Name</source>
        <translation>Animasyon Adı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation>Hedef Grup</translation>
    </message>
    <message>
        <source>Audio Connection</source>
        <translation>Ses Bağlantısı</translation>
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
        <translation>İyileştirme</translation>
    </message>
    <message>
        <source>White Conf.</source>
        <translation>Beyaz Ayarı</translation>
    </message>
    <message>
        <source>Playlist List</source>
        <translation>Listeler</translation>
    </message>
    <message>
        <source>Animation List</source>
        <translation>Animasyon Listesi</translation>
    </message>
    <message>
        <source>White Ch. Conf.</source>
        <translation>Beyaz Kn. Ayarı</translation>
    </message>
    <message>
        <source>Frame Edit</source>
        <translation>Kare Düzenleme</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efekt</translation>
    </message>
    <message>
        <source>Playlist Preview</source>
        <translation>Oynatma Listesi Önizleme</translation>
    </message>
    <message>
        <source>A screen recording is already in progress.</source>
        <translation>Zaten devam eden bir ekran kaydı var.</translation>
    </message>
    <message>
        <source>Screen recording failed.
%1</source>
        <translation>Ekran kaydı başarısız oldu.
%1</translation>
    </message>
    <message>
        <source>The recorded file could not be found:
%1</source>
        <translation>Kaydedilen dosya bulunamadı:
%1</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; '%1' was not added. Please try again.</source>
        <translation>Çıkış meşgul ve zamanında duraklatılamadı; '%1' eklenmedi. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>'%1' was added to the source list but could not be placed on the timeline; you can add it by dragging.</source>
        <translation>'%1' kaynak listesine eklendi ancak zaman çizelgesine yerleştirilemedi; sürükleyerek ekleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>İntro</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Geçiş</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Yükleme Hatası</translation>
    </message>
    <message>
        <source>The playlist's sources could not be added while the output was busy. Please try again.</source>
        <translation>Çıkış meşgulken oynatma listesinin kaynakları eklenemedi. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Kaydetme Hatası</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Oynatma Listesini Kaydet</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Oynatma Listesi Adı:</translation>
    </message>
    <message>
        <source>"%1" cannot be used as a playlist name. Please type a name without folders or special characters.</source>
        <translation>"%1" oynatma listesi adı olarak kullanılamaz. Lütfen klasör veya özel karakter içermeyen bir ad yazın.</translation>
    </message>
    <message>
        <source>A playlist named "%1" already exists. Replace it?</source>
        <translation>"%1" adlı bir oynatma listesi zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Save Playlist As</source>
        <translation>Oynatma Listesini Farklı Kaydet</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Yeni Proje</translation>
    </message>
    <message>
        <source>A new project is being created.</source>
        <translation>Yeni bir proje oluşturuluyor.</translation>
    </message>
    <message>
        <source>A playlist timeline is open and it will be reset.

Do you want to save the playlist first?</source>
        <translation>Bir oynatma listesi zaman çizelgesi açık ve sıfırlanacak.

Önce oynatma listesini kaydetmek ister misiniz?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Aç...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Close Playlist Editor</source>
        <translation>Oynatma Listesi Düzenleyicisini Kapat</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Zamanlama</translation>
    </message>
    <message>
        <source>Open Scheduling Screen</source>
        <translation>Zamanlama Ekranını Aç</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Render</translation>
    </message>
    <message>
        <source>Render as HPX (Art-Net Record)...</source>
        <translation>HPX Olarak Render Al (Art-Net Kaydı)...</translation>
    </message>
    <message>
        <source>Render as MP4 (Video)...</source>
        <translation>MP4 Olarak Render Al (Video)...</translation>
    </message>
    <message>
        <source>A render is already running.</source>
        <translation>Zaten çalışan bir render var.</translation>
    </message>
    <message>
        <source>The timeline is empty. Add at least one animation before rendering.</source>
        <translation>Zaman çizelgesi boş. Render almadan önce en az bir animasyon ekleyin.</translation>
    </message>
    <message>
        <source>The file name contains characters that are not allowed: %1</source>
        <translation>Dosya adı izin verilmeyen karakterler içeriyor: %1</translation>
    </message>
    <message>
        <source>The playlist preview is not ready.</source>
        <translation>Oynatma listesi önizlemesi hazır değil.</translation>
    </message>
    <message>
        <source>The patch has no groups to render.</source>
        <translation>Patch'te render alınacak grup yok.</translation>
    </message>
    <message>
        <source>The selected group for the video could not be found.</source>
        <translation>Video için seçilen grup bulunamadı.</translation>
    </message>
    <message>
        <source>Set Target Group</source>
        <translation>Hedef Grubu Belirle</translation>
    </message>
    <message>
        <source>Select Target Group:</source>
        <translation>Hedef Grubu Seç:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; the source was not added. Please try again.</source>
        <translation>Çıkış meşgul ve zamanında duraklatılamadı; kaynak eklenmedi. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Add Source</source>
        <translation>Kaynak Ekle</translation>
    </message>
    <message>
        <source>The animation file could not be opened: %1</source>
        <translation>Animasyon dosyası açılamadı: %1</translation>
    </message>
    <message>
        <source>Invalid animation file (missing preset id): %1</source>
        <translation>Geçersiz animasyon dosyası (preset kimliği eksik): %1</translation>
    </message>
    <message>
        <source>The animation file could not be loaded: %1</source>
        <translation>Animasyon dosyası yüklenemedi: %1</translation>
    </message>
    <message>
        <source>'%1' is already in the list.</source>
        <translation>'%1' zaten listede.</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>Ekran Kaydedici</translation>
    </message>
    <message>
        <source>A block is on layer %1, but a playlist has layers 0 to %2.</source>
        <translation>Bir blok %1. katmanda, ama bir oynatma listesinin katmanları 0 ile %2 arasındadır.</translation>
    </message>
    <message>
        <source>The playlist could not be opened:
%1</source>
        <translation>Oynatma listesi açılamadı:
%1</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Yeni Oynatma Listesi</translation>
    </message>
    <message>
        <source>The current playlist has changes. Do you want to save it?</source>
        <translation>Mevcut oynatma listesinde değişiklikler var. Kaydetmek ister misiniz?</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Oynatma Listesi Aç</translation>
    </message>
    <message>
        <source>The current playlist has changes. Do you want to save it before opening another one?</source>
        <translation>Mevcut oynatma listesinde değişiklikler var. Başka bir listeye geçmeden önce kaydetmek ister misiniz?</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grup %1</translation>
    </message>
    <message>
        <source>Source '%1' added.</source>
        <translation>Kaynak '%1' başarıyla eklendi.</translation>
    </message>
    <message>
        <source>Import Sources</source>
        <translation>Kaynakları içe aktar</translation>
    </message>
    <message>
        <source>Unsaved Playlist</source>
        <translation>Kaydedilmemiş Oynatma Listesi</translation>
    </message>
    <message>
        <source>The playlist timeline has changes that are not saved.</source>
        <translation>Oynatma listesi zaman çizelgesinde kaydedilmemiş değişiklikler var.</translation>
    </message>
    <message>
        <source>Do you want to save the playlist before closing?</source>
        <translation>Kapatmadan önce oynatma listesini kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The playlist could not be opened.</source>
        <translation>Oynatma listesi açılamadı.</translation>
    </message>
    <message>
        <source>The playlist could not be saved.</source>
        <translation>Oynatma listesi kaydedilemedi.</translation>
    </message>
    <message>
        <source>Halvora Playlist (*.hpn)</source>
        <translation>Halvora Oynatma Listesi (*.hpn)</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Proje Aç</translation>
    </message>
    <message>
        <source>Another project is being opened.</source>
        <translation>Başka bir proje açılıyor.</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Katman %1</translation>
    </message>
    <message>
        <source>NewPlaylist</source>
        <extracomment>The playlist name proposed when a project's playlist is saved for the first time: a single word, no spaces or special characters.</extracomment>
        <translation>YeniOynatmaListesi</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>Grup yok</translation>
    </message>
    <message>
        <source>Render anyway?</source>
        <translation>Yine de işlensin mi?</translation>
    </message>
    <message>
        <source>A block shows nothing. %1</source>
        <translation>Bir blok hiçbir şey göstermiyor. %1</translation>
    </message>
    <message>
        <source>%1 blocks show nothing. The first: %2</source>
        <translation>%1 blok hiçbir şey göstermiyor. İlki: %2</translation>
    </message>
    <message>
        <source>These blocks show nothing, here, on the outputs and in a render, until their files can be shown:</source>
        <translation>Bu bloklar, dosyaları gösterilebilene kadar burada, çıkışlarda ve işlemede hiçbir şey göstermez:</translation>
    </message>
    <message>
        <source>The files of these blocks cannot be shown, so they would come out black:</source>
        <translation>Bu blokların dosyaları gösterilemiyor, bu yüzden siyah çıkacaklar:</translation>
    </message>
    <message>
        <source>Sources added: %1</source>
        <translation>Eklenen kaynaklar: %1</translation>
    </message>
    <message>
        <source>Supported Files (%1);;Animation Files (%2);;Image Files (%3);;Video Files (%4);;Audio Files (%5);;All Files (*)</source>
        <translation>Desteklenen Dosyalar (%1);;Animasyon Dosyaları (%2);;Resim Dosyaları (%3);;Video Dosyaları (%4);;Ses Dosyaları (%5);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Eklenmeyenler:</translation>
    </message>
    <message>
        <source>The audio file %1 could not be read or is corrupted.</source>
        <translation>%1 ses dosyası okunamadı veya bozuk.</translation>
    </message>
</context>
<context>
    <name>PresetFileStore</name>
    <message>
        <source>Error: The preset could not be loaded because the renderer did not pause.</source>
        <translation>Hata: Oluşturucu duraklamadığı için ön ayar yüklenemedi.</translation>
    </message>
    <message>
        <source>The animation is no longer in the library.</source>
        <translation>Animasyon artık kütüphanede değil.</translation>
    </message>
    <message>
        <source>Open Animation</source>
        <translation>Animasyon Aç</translation>
    </message>
    <message>
        <source>The animation could not be opened.</source>
        <translation>Animasyon açılamadı.</translation>
    </message>
    <message>
        <source>The file names no animation type this program knows.</source>
        <translation>Dosya, bu programın tanıdığı bir animasyon türü belirtmiyor.</translation>
    </message>
</context>
<context>
    <name>PresetLibrary</name>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>2D Anim</source>
        <translation>2D Anim.</translation>
    </message>
    <message>
        <source>3D Anim</source>
        <translation>3D Anim.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>Kinetik</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>İçe aktarılan</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The file is empty.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>The file is not a project file (%1 at byte %2).</source>
        <translation>Dosya bir proje dosyası değil (%2. baytta %1).</translation>
    </message>
    <message>
        <source>The file is not a project file (it holds no JSON object).</source>
        <translation>Dosya bir proje dosyası değil (JSON nesnesi içermiyor).</translation>
    </message>
</context>
<context>
    <name>ProjectSave</name>
    <message>
        <source>... and %1 more</source>
        <translation>... ve %1 tane daha</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Neden: %1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Yazılmadı: %1</translation>
    </message>
    <message>
        <source>Not written either, so that the project's files stay together:</source>
        <translation>Projenin dosyaları birbiriyle uyumlu kalsın diye bunlar da yazılmadı:</translation>
    </message>
    <message>
        <source>Written before the failure:</source>
        <translation>Hatadan önce yazılanlar:</translation>
    </message>
    <message>
        <source>No file of the project was changed.</source>
        <translation>Projenin hiçbir dosyası değiştirilmedi.</translation>
    </message>
    <message>
        <source>The project is still open with all its changes.</source>
        <translation>Proje tüm değişiklikleriyle açık kalıyor.</translation>
    </message>
    <message>
        <source>The project that was open before is open again: %1</source>
        <translation>Önceden açık olan proje yeniden açıldı: %1</translation>
    </message>
    <message>
        <source>Folder not made: %1</source>
        <translation>Oluşturulamayan klasör: %1</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Yazılmayanlar:</translation>
    </message>
    <message>
        <source>A copy of it was saved in %1</source>
        <translation>Bir kopyası %1 konumuna kaydedildi</translation>
    </message>
    <message>
        <source>No copy of it could be written to %1 either: %2</source>
        <translation>%1 konumuna bir kopya da yazılamadı: %2</translation>
    </message>
    <message>
        <source>No copy of it could be written to %1 either.</source>
        <translation>%1 konumuna bir kopya da yazılamadı.</translation>
    </message>
    <message>
        <source>The copy lacks these files, which could not be read:</source>
        <translation>Kopyada okunamayan şu dosyalar eksik:</translation>
    </message>
    <message>
        <source>The copy uses these files where they are, without copies of them:</source>
        <translation>Kopya bu dosyaları oldukları yerde kullanıyor, kopyalarını içermiyor:</translation>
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
        <translation>Proje Adı</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>The project file is not at %1 any more: it was moved, renamed or deleted, or its drive is not attached. Opening it offers to remove it from the list.</source>
        <translation>Proje dosyası artık %1 konumunda değil: taşındı, yeniden adlandırıldı ya da silindi veya sürücüsü bağlı değil. Açmak, onu listeden kaldırmayı önerir.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Dosya Klasörü</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Takma Ad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmeyen</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Değer:</translation>
    </message>
</context>
<context>
    <name>RecentProjectItemWidget</name>
    <message>
        <source>Open Project</source>
        <translation>Proje Aç</translation>
    </message>
    <message>
        <source>Remove Project from List</source>
        <translation>Projeyi Listeden Kaldır</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>Açmak için çift tıklayın</translation>
    </message>
</context>
<context>
    <name>RecentProjectsList</name>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Remove this project from the recent list? The project file itself will not be deleted.</source>
        <translation>Bu proje son projeler listesinden kaldırılsın mı? Proje dosyasının kendisi silinmeyecek.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The project was not found at the given location. The entry is being removed from the list.</source>
        <translation>Proje belirtilen konumda bulunamadı. Kayıt listeden kaldırılıyor.</translation>
    </message>
    <message>
        <source>This project</source>
        <translation>Bu proje</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Klasör: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseNoteWindow</name>
    <message>
        <source>Release Notes: v%1</source>
        <translation>Sürüm Notları: v%1</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Sürüm Notları</translation>
    </message>
    <message>
        <source>Release notes are not available on this computer yet.

They are downloaded automatically after an update.</source>
        <translation>Sürüm notları bu bilgisayarda henüz mevcut değil.

Bir güncellemeden sonra otomatik olarak indirilirler.</translation>
    </message>
</context>
<context>
    <name>RemoveChoiceDialog</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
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
        <translation>Halvora ILO zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Another copy opens windows of its own and sends to the network beside the running one. Show the running copy instead?</source>
        <translation>Başka bir kopya kendi pencerelerini açar ve çalışan kopyanın yanında ağa gönderir. Bunun yerine çalışan kopya gösterilsin mi?</translation>
    </message>
    <message>
        <source>Show the Running Copy</source>
        <translation>Çalışan Kopyayı Göster</translation>
    </message>
    <message>
        <source>Start Another Copy</source>
        <translation>Başka Bir Kopya Başlat</translation>
    </message>
    <message>
        <source>Halvora ILO is running, but it did not answer.</source>
        <translation>Halvora ILO çalışıyor, ancak yanıt vermedi.</translation>
    </message>
    <message>
        <source>It may be busy. Bring its window to the front from the task bar, or start the program again to open another copy.</source>
        <translation>Meşgul olabilir. Penceresini görev çubuğundan öne getirin ya da başka bir kopya açmak için programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Halvora ILO (another copy is running)</source>
        <translation>Halvora ILO (başka bir kopya çalışıyor)</translation>
    </message>
</context>
<context>
    <name>SceneButtonContainer</name>
    <message>
        <source>Scene %1</source>
        <translation>Sahne %1</translation>
    </message>
</context>
<context>
    <name>SceneItemButton</name>
    <message>
        <source>Scene %1</source>
        <translation>Sahne %1</translation>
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
        <translation>Renk Uzayı</translation>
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
        <translation>Kayıtlı Renkler</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Hedef Renk</translation>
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
        <translation>Tümü
Sil</translation>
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
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all colors?</source>
        <translation>Tüm renkleri silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>SchedulingInfoWindow</name>
    <message>
        <source>Double-click to rename</source>
        <translation>Yeniden adlandırmak için çift tıklayın</translation>
    </message>
    <message>
        <source>Recalculated from the schedule's date, mode (manual / sunrise / sunset), offset and location.</source>
        <translation>Zamanlamanın tarihi, modu (manuel / gün doğumu / gün batımı), ofseti ve konumundan yeniden hesaplandı.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Her Zaman</translation>
    </message>
    <message>
        <source>Play Forever is enabled.</source>
        <translation>Sürekli Oynat etkin.</translation>
    </message>
    <message>
        <source>Scheduling Info</source>
        <translation>Zamanlama Bilgisi</translation>
    </message>
    <message>
        <source>Schedulings Overview</source>
        <translation>Zamanlamalara Genel Bakış</translation>
    </message>
    <message>
        <source>Reset Selected Scheduling</source>
        <translation>Seçili zamanlamayı sıfırla</translation>
    </message>
    <message>
        <source>Reset All Schedulings</source>
        <translation>Tüm zamanlamaları sıfırla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Zaman Ayarları</translation>
    </message>
    <message>
        <source>Select Playlist</source>
        <translation>Oynatma Listesi Seç</translation>
    </message>
    <message>
        <source>No Playlist</source>
        <translation>Oynatma Listesi Yok</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Oynatma Listesi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Öncelik</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Başlangıç Tarihi</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Bitiş Tarihi</translation>
    </message>
    <message>
        <source>Halvora Playlist (*.hpn)</source>
        <translation>Halvora Oynatma Listesi (*.hpn)</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Seçim Yok</translation>
    </message>
    <message>
        <source>Please select a scheduling to reset.</source>
        <translation>Lütfen sıfırlanacak bir zamanlama seçin.</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Sıfırlamayı Onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to reset scheduling '%1'?
All its settings will be lost.</source>
        <translation>'%1' zamanlamasını sıfırlamak istediğinizden emin misiniz?
Tüm ayarları kaybolacak.</translation>
    </message>
    <message>
        <source>Confirm Reset All</source>
        <translation>Tümünü Sıfırlamayı Onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to reset ALL schedulings?
This action cannot be undone.</source>
        <translation>TÜM zamanlamaları sıfırlamak istediğinizden emin misiniz?
Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (okunamıyor)</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2 When this scheduling plays, the outputs show the live scenes.</source>
        <translation>%1 çalma listesi okunamıyor: %2 Bu zamanlama çaldığında çıkışlar canlı sahneleri gösterir.</translation>
    </message>
    <message>
        <source>%1 (a block shows nothing)</source>
        <translation>%1 (bir blok hiçbir şey göstermiyor)</translation>
    </message>
    <message>
        <source>%1 (%2 blocks show nothing)</source>
        <translation>%1 (%2 blok hiçbir şey göstermiyor)</translation>
    </message>
    <message>
        <source>When this scheduling plays, these blocks of the playlist %1 show nothing until their files can be shown; the rest plays on:</source>
        <translation>Bu zamanlama çaldığında %1 çalma listesinin bu blokları, dosyaları gösterilebilene kadar hiçbir şey göstermez; geri kalanı çalmaya devam eder:</translation>
    </message>
</context>
<context>
    <name>SchedulingSettingsWindow</name>
    <message>
        <source>Scheduling Profile</source>
        <translation>Zamanlama Profili</translation>
    </message>
    <message>
        <source>Scheduling Name</source>
        <translation>Zamanlama Adı</translation>
    </message>
    <message>
        <source>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaaNaNaNaNaNaNa</source>
        <translation>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaaNaNaNaNaNaNa</translation>
    </message>
    <message>
        <source>Scheduling Priority</source>
        <translation>Zamanlama Önceliği</translation>
    </message>
    <message>
        <source>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNa</source>
        <translation>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNa</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Eyalet</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Play Forever</source>
        <translation>Sürekli Oynat</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Renk Seç</translation>
    </message>
    <message>
        <source>Scheduling Settings</source>
        <translation>Zamanlama Ayarları</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Başl. Tarihi</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Bitiş Tarihi</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Ocak</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Gün Batımı</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Gün Doğumu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Ofset</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Başl. Saati</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Bitiş Saati</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Hafta İçi</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Her Gün</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Hafta Sonu</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Kaydet ve Kapat</translation>
    </message>
    <message>
        <source>Scheduling name (synchronised with the Scheduling window and the Scheduling Info table)</source>
        <translation>Zamanlama adı (Zamanlama penceresi ve Zamanlama Bilgisi tablosuyla eşitlenir)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>Load Scheduling</source>
        <translation>Zamanlamayı yükle</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Scheduling loaded successfully.</source>
        <translation>Zamanlama yüklendi.</translation>
    </message>
    <message>
        <source>Save Scheduling</source>
        <translation>Zamanlamayı kaydet</translation>
    </message>
    <message>
        <source>Scheduling Name:</source>
        <translation>Zamanlama Adı:</translation>
    </message>
    <message>
        <source>Failed to save the scheduling.</source>
        <translation>Zamanlama kaydedilemedi.</translation>
    </message>
    <message>
        <source>Scheduling saved successfully.</source>
        <translation>Zamanlama kaydedildi.</translation>
    </message>
    <message>
        <source>Select a Color</source>
        <translation>Bir renk seçin</translation>
    </message>
    <message>
        <source>The scheduling could not be saved.</source>
        <translation>Zamanlama kaydedilemedi.</translation>
    </message>
    <message>
        <source>The scheduling file could not be opened.</source>
        <translation>Zamanlama dosyası açılamadı.</translation>
    </message>
    <message>
        <source>Halvora Scheduling (*.hpl)</source>
        <translation>Halvora Zamanlaması (*.hpl)</translation>
    </message>
    <message>
        <source>New Scheduling</source>
        <translation>Yeni Zamanlama</translation>
    </message>
    <message>
        <source>Scheduling Time Settings</source>
        <translation>Zamanlama Zaman Ayarları</translation>
    </message>
    <message>
        <source>Do you want to save them to a scheduling file first?</source>
        <translation>Önce bir zamanlama dosyasına kaydetmek ister misiniz?</translation>
    </message>
    <message>
        <source>Scheduling '%1' is reset to its defaults: its playlist, times and location settings are lost.</source>
        <translation>'%1' zamanlaması varsayılanlara sıfırlanır: oynatma listesi, saatleri ve konum ayarları kaybolur.</translation>
    </message>
    <message>
        <source>The settings of this scheduling will be replaced by those of the file.</source>
        <translation>Bu zamanlamanın ayarları dosyadakilerle değiştirilecek.</translation>
    </message>
    <message>
        <source>Times in computer time (%1)</source>
        <translation>Saatler bilgisayar saatine göre (%1)</translation>
    </message>
    <message>
        <source>No country</source>
        <translation>Ülke yok</translation>
    </message>
    <message>
        <source>No state</source>
        <translation>Eyalet yok</translation>
    </message>
    <message>
        <source>No city</source>
        <translation>Şehir yok</translation>
    </message>
</context>
<context>
    <name>SchedulingWindow</name>
    <message>
        <source>Scheduling</source>
        <translation>Zamanlama</translation>
    </message>
    <message>
        <source>Scheduling Name:</source>
        <translation>Zamanlama Adı:</translation>
    </message>
    <message>
        <source>Play From Scheduling</source>
        <translation>Zamanlamadan Oynat</translation>
    </message>
    <message>
        <source>Scheduling Priority:</source>
        <translation>Zamanlama Önceliği:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Oynatma Listesi</translation>
    </message>
    <message>
        <source>New Scheduling 1</source>
        <translation>Yeni Zamanlama 1</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>Öncelik Belirle</translation>
    </message>
    <message>
        <source>Playlist Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Silmeyi Onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to delete scheduling '%1' (Sched %2)?</source>
        <translation>'%1' zamanlamasını (Zaman. %2) silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Its playlist and time settings will be lost. The following schedulings will move up by one. This action cannot be undone.</source>
        <translation>Oynatma listesi ve zaman ayarları kaybolacak. Sonraki zamanlamalar bir sıra yukarı kayacak. Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Sched %1</source>
        <translation>Zaman. %1</translation>
    </message>
    <message>
        <source>Add scheduling</source>
        <translation>Zamanlama ekle</translation>
    </message>
    <message>
        <source>Maximum 150 scheduling items</source>
        <translation>En fazla 150 zamanlama</translation>
    </message>
    <message>
        <source>Priority Conflict</source>
        <translation>Öncelik çakışması</translation>
    </message>
    <message>
        <source>The entered priority value conflicts with the priority of scheduling '%1'.
Would you like to change the existing priorities?</source>
        <translation>Girilen öncelik değeri '%1' zamanlamasının önceliğiyle çakışıyor.
Mevcut öncelikler değiştirilsin mi?</translation>
    </message>
    <message>
        <source>The two priorities will be swapped.</source>
        <translation>İki öncelik yer değiştirecek.</translation>
    </message>
    <message>
        <source>In the playlist %1 these blocks show nothing until their files can be shown:</source>
        <translation>%1 çalma listesinde bu bloklar, dosyaları gösterilebilene kadar hiçbir şey göstermiyor:</translation>
    </message>
    <message>
        <source>The scheduled playlist %1 cannot be read</source>
        <translation>Zamanlanmış çalma listesi %1 okunamıyor</translation>
    </message>
    <message>
        <source>%1, so the outputs show the live scenes (scheduling "%2"). %3 File: %4</source>
        <translation>%1, bu yüzden çıkışlar canlı sahneleri gösteriyor ("%2" zamanlaması). %3 Dosya: %4</translation>
    </message>
    <message>
        <source>Block %1 of the scheduled playlist %2 shows nothing</source>
        <translation>Blok %1 (zamanlanmış çalma listesi %2) hiçbir şey göstermiyor</translation>
    </message>
    <message>
        <source>Block %1 and %2 more of the scheduled playlist %3 show nothing</source>
        <translation>Blok %1 ve %2 blok daha (zamanlanmış çalma listesi %3) hiçbir şey göstermiyor</translation>
    </message>
    <message>
        <source>%1: %2. The rest plays on (scheduling "%3").</source>
        <translation>%1: %2. Geri kalanı çalmaya devam ediyor ("%3" zamanlaması).</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureRecorder</name>
    <message>
        <source>The desktop cannot be captured on Wayland; start the program in an X11 session (QT_QPA_PLATFORM=xcb).</source>
        <translation>Wayland'de masaüstü yakalanamaz; programı bir X11 oturumunda başlatın (QT_QPA_PLATFORM=xcb).</translation>
    </message>
</context>
<context>
    <name>SimClusterModel</name>
    <message>
        <source>Load ≈ %1 · %2 A @ %3 V (peak %4)</source>
        <translation>Yük ≈ %1 · %2 A @ %3 V (tepe %4)</translation>
    </message>
    <message>
        <source>Data line: %1 px → max %2 fps</source>
        <translation>Veri hattı: %1 px → en fazla %2 fps</translation>
    </message>
</context>
<context>
    <name>SimulationExportDialog</name>
    <message>
        <source>Record Simulation</source>
        <translation>Simülasyonu Kaydet</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Genişlik:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Yükseklik:</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>En Boy Oranını Koru</translation>
    </message>
    <message>
        <source>Duration for each animation (hh:mm:ss)</source>
        <translation>Her animasyonun süresi (ss:dd:sn)</translation>
    </message>
    <message>
        <source>Animate night cycle (17:00 -&gt; 04:00) during recording</source>
        <translation>Kayıt sırasında gece döngüsünü canlandır (17:00 -&gt; 04:00)</translation>
    </message>
    <message>
        <source>Total Recorded: %1</source>
        <translation>Toplam Kaydedilen: %1</translation>
    </message>
    <message>
        <source>Cancel / Abort</source>
        <translation>İptal / Durdur</translation>
    </message>
    <message>
        <source>Record Animation</source>
        <translation>Animasyonu Kaydet</translation>
    </message>
    <message>
        <source>Save and Finish</source>
        <translation>Kaydet ve Bitir</translation>
    </message>
    <message>
        <source>Save Video</source>
        <translation>Videoyu Kaydet</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4 Video (*.mp4)</translation>
    </message>
    <message>
        <source>Abort Recording</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Recording is currently in progress. Abort this clip?</source>
        <translation>Kayıt şu anda devam ediyor. Bu klip durdurulsun mu?</translation>
    </message>
    <message>
        <source>Cancel Session</source>
        <translation>Oturumu İptal Et</translation>
    </message>
    <message>
        <source>Cancel the entire recording session? All recorded clips will be lost.</source>
        <translation>Tüm kayıt oturumu iptal edilsin mi? Kaydedilen tüm klipler kaybolacak.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Kaydediliyor...</translation>
    </message>
    <message>
        <source>Record Clip</source>
        <translation>Klip Kaydet</translation>
    </message>
</context>
<context>
    <name>SimulationExportSession</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found!</source>
        <translation>ffmpeg bulunamadı!</translation>
    </message>
    <message>
        <source>Failed to start ffmpeg encoder.</source>
        <translation>ffmpeg kodlayıcı başlatılamadı.</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Arka plan müziği</translation>
    </message>
    <message>
        <source>The selected MP3 file was not found. Select another file or clear the selection.</source>
        <translation>Seçilen MP3 dosyası bulunamadı. Başka bir dosya seçin veya seçimi temizleyin.</translation>
    </message>
    <message>
        <source>Failed to start recording engine.</source>
        <translation>Kayıt motoru başlatılamadı.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Dışa aktarma başarısız</translation>
    </message>
    <message>
        <source>The video could not be encoded. Check the selected MP3 file and try again.</source>
        <translation>Video kodlanamadı. Seçilen MP3 dosyasını kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Recording saved successfully!
%1</source>
        <translation>Kayıt başarıyla kaydedildi!
%1</translation>
    </message>
    <message>
        <source>Failed to save video to destination.</source>
        <translation>Video hedefe kaydedilemedi.</translation>
    </message>
    <message>
        <source>Temporary recording file not found.</source>
        <translation>Geçici kayıt dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>The recording is not lost: save it somewhere else, or keep it for later in the program's folder.</source>
        <translation>Kayıt kaybolmadı: Başka bir yere kaydedin ya da daha sonra kullanmak üzere programın klasöründe saklayın.</translation>
    </message>
    <message>
        <source>Save Elsewhere...</source>
        <translation>Başka Yere Kaydet...</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>Sonrası İçin Sakla</translation>
    </message>
    <message>
        <source>Recording Kept</source>
        <translation>Kayıt Saklandı</translation>
    </message>
    <message>
        <source>The recording was kept here:
%1</source>
        <translation>Kayıt şurada saklandı:
%1</translation>
    </message>
    <message>
        <source>The recording could not be moved to a safe place. Copy it elsewhere before you record again, which clears this file:
%1</source>
        <translation>Kayıt güvenli bir yere taşınamadı. Yeniden kayıt yapmadan önce başka bir yere kopyalayın; yeni kayıt bu dosyayı siler:
%1</translation>
    </message>
    <message>
        <source>Recording Not Kept</source>
        <translation>Kayıt Saklanamadı</translation>
    </message>
    <message>
        <source>Clip recording aborted. The video keeps what was recorded so far (%1).</source>
        <translation>Klip kaydı durduruldu. Şimdiye kadar kaydedilenler videoda kalır (%1).</translation>
    </message>
    <message>
        <source>Clip recording aborted. Nothing has been recorded yet.</source>
        <translation>Klip kaydı durduruldu. Henüz hiçbir şey kaydedilmedi.</translation>
    </message>
</context>
<context>
    <name>SimulationWindow</name>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Record / Export</source>
        <translation>Kaydet / Dışa Aktar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Realistic (New)</source>
        <translation>Gerçekçi (Yeni)</translation>
    </message>
    <message>
        <source>Classic (Legacy)</source>
        <translation>Klasik (Eski)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Simulation Guide</source>
        <translation>Simülasyon Kılavuzu</translation>
    </message>
    <message>
        <source>CLUSTER BEING EDITED</source>
        <translation>DÜZENLENEN KÜME</translation>
    </message>
    <message>
        <source>All Clusters  (edit together)</source>
        <translation>Tüm Kümeler  (birlikte düzenle)</translation>
    </message>
    <message>
        <source>Copy this fixture to all clusters</source>
        <translation>Bu fikstürü tüm kümelere kopyala</translation>
    </message>
    <message>
        <source>LED FIXTURE</source>
        <translation>LED FİKSTÜR</translation>
    </message>
    <message>
        <source>Library…</source>
        <translation>Kütüphane…</translation>
    </message>
    <message>
        <source>Pick the fixture or pixel IC used on site</source>
        <translation>Sahada kullanılan fikstürü veya piksel IC'yi seçin</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Restore the selected fixture's parameters</source>
        <translation>Seçilen fikstürün parametrelerini geri yükle</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <source>Save the current parameters as a custom fixture</source>
        <translation>Geçerli parametreleri özel fikstür olarak kaydet</translation>
    </message>
    <message>
        <source>Fixture settings below apply only to "%1"  ·  %2</source>
        <translation>Aşağıdaki fikstür ayarları yalnızca "%1" için geçerli  ·  %2</translation>
    </message>
    <message>
        <source>Fixture settings below apply to all %1 clusters.</source>
        <translation>Aşağıdaki fikstür ayarları %1 kümenin tümü için geçerli.</translation>
    </message>
    <message>
        <source>  (modified)</source>
        <translation>  (değiştirildi)</translation>
    </message>
    <message>
        <source>PWM %1 Hz</source>
        <translation>PWM %1 Hz</translation>
    </message>
    <message>
        <source>Patch %1 channel drives this emitter</source>
        <translation>Patch %1 kanalı bu yayıcıyı sürüyor</translation>
    </message>
    <message>
        <source>Wall illuminance at full white, along the beam: 1 m ≈ %1 lx · 3 m ≈ %2 lx · 6 m ≈ %3 lx</source>
        <translation>Tam beyazda huzme boyunca duvar aydınlığı: 1 m ≈ %1 lx · 3 m ≈ %2 lx · 6 m ≈ %3 lx</translation>
    </message>
    <message>
        <source>Save Custom Fixture</source>
        <translation>Özel Fikstürü Kaydet</translation>
    </message>
    <message>
        <source>Name of the fixture as used on site:</source>
        <translation>Fikstürün sahada kullanılan adı:</translation>
    </message>
    <message>
        <source>Based on %1</source>
        <translation>%1 tabanlı</translation>
    </message>
    <message>
        <source>The simulation guide is missing from this build.</source>
        <translation>Simülasyon kılavuzu bu derlemede eksik.</translation>
    </message>
    <message>
        <source>The guide could not be written to:
%1</source>
        <translation>Kılavuz şuraya yazılamadı:
%1</translation>
    </message>
    <message>
        <source>No PDF viewer could open the guide. It is saved here:
%1</source>
        <translation>Kılavuzu hiçbir PDF görüntüleyici açamadı. Şuraya kaydedildi:
%1</translation>
    </message>
    <message>
        <source>LED Simulation</source>
        <translation>LED Simülasyonu</translation>
    </message>
    <message>
        <source>Render: 0.00 ms</source>
        <translation>İşleme: 0.00 ms</translation>
    </message>
    <message>
        <source>Render: %1 ms</source>
        <translation>İşleme: %1 ms</translation>
    </message>
    <message>
        <source>EMITTERS &amp; DRIVER</source>
        <translation>YAYICILAR VE SÜRÜCÜ</translation>
    </message>
    <message>
        <source>W Chip CCT</source>
        <translation>W çip renk sıcaklığı</translation>
    </message>
    <message>
        <source>CW Chip CCT</source>
        <translation>CW çip renk sıcaklığı</translation>
    </message>
    <message>
        <source>WW Chip CCT</source>
        <translation>WW çip renk sıcaklığı</translation>
    </message>
    <message>
        <source>3-ch Personality White</source>
        <translation>3 kanallı modda beyaz</translation>
    </message>
    <message>
        <source>DMX → Light Curve (γ)</source>
        <translation>DMX → ışık eğrisi (γ)</translation>
    </message>
    <message>
        <source>Grayscale Depth</source>
        <translation>Gri ton derinliği</translation>
    </message>
    <message>
        <source>OPTICS</source>
        <translation>OPTİK</translation>
    </message>
    <message>
        <source>LED Type</source>
        <translation>LED türü</translation>
    </message>
    <message>
        <source>Optical Mode</source>
        <translation>Optik mod</translation>
    </message>
    <message>
        <source>Smooth Effect</source>
        <translation>Yumuşatma</translation>
    </message>
    <message>
        <source>Diffuser / Cover</source>
        <translation>Difüzör / kapak</translation>
    </message>
    <message>
        <source>LED Chips per Pixel</source>
        <translation>Piksel başına LED çipi</translation>
    </message>
    <message>
        <source>Pixel Pitch</source>
        <translation>Piksel aralığı</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Luminous Flux / Pixel</source>
        <translation>Işık akısı / piksel</translation>
    </message>
    <message>
        <source>Beam Angle H</source>
        <translation>Işın açısı Y</translation>
    </message>
    <message>
        <source>Beam Angle V</source>
        <translation>Işın açısı D</translation>
    </message>
    <message>
        <source>Beam Edge (field / beam)</source>
        <translation>Işın kenarı (alan / ışın)</translation>
    </message>
    <message>
        <source>Wall Setback</source>
        <translation>Duvar mesafesi</translation>
    </message>
    <message>
        <source>Tilt towards Wall</source>
        <translation>Duvara eğim</translation>
    </message>
    <message>
        <source>Aim Direction</source>
        <translation>Yönlendirme</translation>
    </message>
    <message>
        <source>Diffuser Transm.</source>
        <translation>Difüzör geçirgenliği</translation>
    </message>
    <message>
        <source>Visual Core Size</source>
        <translation>Görünür çekirdek boyutu</translation>
    </message>
    <message>
        <source>Halo Spread</source>
        <translation>Hale yayılımı</translation>
    </message>
    <message>
        <source>Light Uniformity</source>
        <translation>Işık düzgünlüğü</translation>
    </message>
    <message>
        <source>ELECTRICAL &amp; ENVIRONMENT</source>
        <translation>ELEKTRİK VE ORTAM</translation>
    </message>
    <message>
        <source>Power Feed</source>
        <translation>Güç beslemesi</translation>
    </message>
    <message>
        <source>Simulate data line refresh limit</source>
        <translation>Veri hattı yenileme sınırını simüle et</translation>
    </message>
    <message>
        <source>Ambient Temp (°C)</source>
        <translation>Ortam sıcaklığı (°C)</translation>
    </message>
    <message>
        <source>Operating Age</source>
        <translation>Çalışma süresi</translation>
    </message>
    <message>
        <source>Chip-to-chip Deviation</source>
        <translation>Çipler arası sapma</translation>
    </message>
    <message>
        <source>Surface Dirt</source>
        <translation>Yüzey kiri</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>KAMERA</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Pozlama</translation>
    </message>
    <message>
        <source>Camera White Balance</source>
        <translation>Kamera beyaz dengesi</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>Kamera deklanşörü</translation>
    </message>
    <message>
        <source>Highlight Bleach</source>
        <translation>Parlak alan ağarması</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>Siyah seviyesi</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Bloom / Atmos</source>
        <translation>Bloom / atmosfer</translation>
    </message>
    <message>
        <source>Diffraction Glare</source>
        <translation>Kırınım parlaması</translation>
    </message>
    <message>
        <source>Sensor Noise</source>
        <translation>Sensör gürültüsü</translation>
    </message>
    <message>
        <source>Chromatic Aberr.</source>
        <translation>Renk sapması</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vinyet</translation>
    </message>
    <message>
        <source>Lens Distortion</source>
        <translation>Lens bozulması</translation>
    </message>
    <message>
        <source>Persistence</source>
        <translation>Kalıcılık</translation>
    </message>
    <message>
        <source>Off (white chip dark)</source>
        <translation>Kapalı (beyaz çip karanlık)</translation>
    </message>
    <message>
        <source>Min RGB (Smart White)</source>
        <translation>En düşük RGB (Akıllı Beyaz)</translation>
    </message>
    <message>
        <source>Energy swap (RGB → W)</source>
        <translation>Enerji takası (RGB → W)</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>Luma</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Medyan</translation>
    </message>
    <message>
        <source>8-bit (256 steps)</source>
        <translation>8 bit (256 adım)</translation>
    </message>
    <message>
        <source>12-bit (4,096 steps)</source>
        <translation>12 bit (4.096 adım)</translation>
    </message>
    <message>
        <source>16-bit (65,536 steps)</source>
        <translation>16 bit (65.536 adım)</translation>
    </message>
    <message>
        <source>Dot (Radial)</source>
        <translation>Nokta (radyal)</translation>
    </message>
    <message>
        <source>Linear (Rectangular)</source>
        <translation>Doğrusal (dikdörtgen)</translation>
    </message>
    <message>
        <source>Direct view (emissive)</source>
        <translation>Doğrudan görünüm (ışık yayan)</translation>
    </message>
    <message>
        <source>Wash / graze (lights the facade)</source>
        <translation>Yıkama / sıyırma (cepheyi aydınlatır)</translation>
    </message>
    <message>
        <source>Hybrid (both)</source>
        <translation>Hibrit (ikisi de)</translation>
    </message>
    <message>
        <source>Classic (legacy look)</source>
        <translation>Klasik (eski görünüm)</translation>
    </message>
    <message>
        <source>Clear / direct view</source>
        <translation>Şeffaf / doğrudan görüş</translation>
    </message>
    <message>
        <source>Optic lens</source>
        <translation>Optik mercek</translation>
    </message>
    <message>
        <source>Flat opal</source>
        <translation>Düz opal</translation>
    </message>
    <message>
        <source>Square diffuser</source>
        <translation>Kare difüzör</translation>
    </message>
    <message>
        <source>Radius diffuser</source>
        <translation>Yuvarlak difüzör</translation>
    </message>
    <message>
        <source>Round dome / neon</source>
        <translation>Yuvarlak kubbe / neon</translation>
    </message>
    <message>
        <source>Single feed (start of run)</source>
        <translation>Tek besleme (hattın başı)</translation>
    </message>
    <message>
        <source>Fed from both ends</source>
        <translation>İki uçtan beslenir</translation>
    </message>
    <message>
        <source>Power injected (no drop)</source>
        <translation>Güç enjeksiyonu (düşüş yok)</translation>
    </message>
    <message>
        <source>Colour temperature of the fixture's white chip. The patch's W channel (computed with the project's White Channel settings, exactly like the DMX output) is rendered with this chip.</source>
        <translation>Armatürün beyaz çipinin renk sıcaklığı. Patch'in W kanalı (projenin Beyaz Kanal ayarlarıyla, DMX çıkışıyla tamamen aynı şekilde hesaplanır) bu çiple çizilir.</translation>
    </message>
    <message>
        <source>Cool white chip of a Dynamic White / RGBCCT fixture, driven by the patch's CW channel.</source>
        <translation>Dynamic White / RGBCCT armatürünün soğuk beyaz çipi; patch'in CW kanalıyla sürülür.</translation>
    </message>
    <message>
        <source>Warm white chip of a Dynamic White / RGBCCT fixture, driven by the patch's WW channel.</source>
        <translation>Dynamic White / RGBCCT armatürünün sıcak beyaz çipi; patch'in WW kanalıyla sürülür.</translation>
    </message>
    <message>
        <source>Used only for LEDs that the patch drives with R, G, B alone: how the fixture's own processor derives its W chip (e.g. Veyra Sword 3-ch Smart White, or another maker's automatic white).</source>
        <translation>Yalnızca patch'in sadece R, G, B ile sürdüğü LED'ler için: armatürün kendi işlemcisinin W çipini nasıl türettiği (ör. Veyra Sword 3 kanallı Akıllı Beyaz ya da başka bir üreticinin otomatik beyazı).</translation>
    </message>
    <message>
        <source>Dimming curve of the driver IC / fixture: light = (DMX/255)^γ. 1.0 = linear PWM IC driven directly (WS2811, WS2812B, SK6812 without controller gamma) - mid tones look washed out on site. 2.2 = internal or controller gamma (TM512AC, 16-bit fixtures).</source>
        <translation>Sürücü IC'nin / armatürün karartma eğrisi: ışık = (DMX/255)^γ. 1,0 = doğrudan sürülen doğrusal PWM IC (denetleyici gaması olmayan WS2811, WS2812B, SK6812) - sahada ara tonlar soluk görünür. 2,2 = dahili ya da denetleyici gaması (TM512AC, 16 bit armatürler).</translation>
    </message>
    <message>
        <source>Output resolution of the driver IC. With a gamma curve, 8-bit ICs crush and step the lowest levels during slow fades; 12/16-bit ICs dim smoothly.</source>
        <translation>Sürücü IC'nin çıkış çözünürlüğü. Gama eğrisiyle 8 bit IC'ler yavaş geçişlerde en düşük seviyeleri ezer ve basamaklandırır; 12/16 bit IC'ler yumuşak karartır.</translation>
    </message>
    <message>
        <source>Point source (dot, node, flood) or continuous linear source (tube, strip, neon).</source>
        <translation>Noktasal kaynak (nokta, düğüm, projektör) ya da kesintisiz doğrusal kaynak (tüp, şerit, neon).</translation>
    </message>
    <message>
        <source>Direct view: the camera sees the diffuser (media facades, contour). Wash / graze: the camera sees the light on the wall; the beam, setback and photo of the facade decide the result.</source>
        <translation>Doğrudan görüş: kamera difüzörü görür (medya cepheleri, kontur). Yıkama / sıyırma: kamera duvardaki ışığı görür; sonucu ışın, duvar mesafesi ve cephe fotoğrafı belirler.</translation>
    </message>
    <message>
        <source>Softens wash / graze light distribution and its fade into empty areas. Surface colour and texture come from the facade photo. Higher values give a gentler falloff.</source>
        <translation>Yıkama / sıyırma ışığının dağılımını ve boş alanlara sönümlenmesini yumuşatır. Yüzey rengi ve dokusu cephe fotoğrafından gelir. Yüksek değerler daha yumuşak bir düşüş verir.</translation>
    </message>
    <message>
        <source>Clear covers show the individual chips as sharp points with strong lens flare; opal and round covers merge them into a homogeneous neon line with a wide soft glow.</source>
        <translation>Şeffaf kapaklar tek tek çipleri güçlü mercek parlamasıyla keskin noktalar olarak gösterir; opal ve yuvarlak kapaklar bunları geniş, yumuşak bir parıltıyla homojen bir neon çizgide birleştirir.</translation>
    </message>
    <message>
        <source>Physical chips inside one addressable pixel (e.g. Veyra Sword Tube 100x4 = 4, 24 V WS2814 = 6). Visible as separate points behind clear covers.</source>
        <translation>Adreslenebilir bir pikseldeki fiziksel çip sayısı (ör. Veyra Sword Tube 100x4 = 4, 24 V WS2814 = 6). Şeffaf kapakların ardında ayrı noktalar olarak görünür.</translation>
    </message>
    <message>
        <source>Distance between pixel centres. Also sets the real-world scale of wash / graze light on the facade and the run length for voltage drop. 0 = unknown (100 mm).</source>
        <translation>Piksel merkezleri arasındaki mesafe. Cephedeki yıkama / sıyırma ışığının gerçek ölçeğini ve gerilim düşümü için hat uzunluğunu da belirler. 0 = bilinmiyor (100 mm).</translation>
    </message>
    <message>
        <source>Direct-view luminance of one pixel at full white (cd/m², nits). 5000 nits = the classic simulation's 10 W look. Media facades need 1000-2000 nits for daylight visibility.</source>
        <translation>Tam beyazda bir pikselin doğrudan görüş parlaklığı (cd/m², nit). 5000 nit = klasik simülasyonun 10 W görünümü. Medya cephelerinin gün ışığında görünmesi için 1000-2000 nit gerekir.</translation>
    </message>
    <message>
        <source>Total light of one pixel at full white. With the beam angles it sets the peak intensity and the illuminance on the wall (inverse-square law).</source>
        <translation>Tam beyazda bir pikselin toplam ışığı. Işın açılarıyla birlikte tepe ışık şiddetini ve duvardaki aydınlığı (ters kare yasası) belirler.</translation>
    </message>
    <message>
        <source>Horizontal 50 % beam angle (across the aim direction).</source>
        <translation>Yatay yüzde 50 ışın açısı (yönlendirme doğrultusuna dik).</translation>
    </message>
    <message>
        <source>Vertical 50 % beam angle (along the aim direction). 10° × 60° = typical grazer.</source>
        <translation>Dikey yüzde 50 ışın açısı (yönlendirme doğrultusu boyunca). 10° × 60° = tipik sıyırma armatürü.</translation>
    </message>
    <message>
        <source>Ratio of the 10 % field angle to the 50 % beam angle. Small = sharp spot edge, large = soft volume fill.</source>
        <translation>Yüzde 10 alan açısının yüzde 50 ışın açısına oranı. Küçük = keskin spot kenarı, büyük = yumuşak dolgu.</translation>
    </message>
    <message>
        <source>Distance of the optical axis from the facade. Grazers 50-300 mm, washers 0.5-1.5 m, floods many metres.</source>
        <translation>Optik eksenin cepheye uzaklığı. Sıyırma armatürleri 50-300 mm, duvar yıkayıcılar 0,5-1,5 m, projektörler birkaç metre.</translation>
    </message>
    <message>
        <source>Angle between the beam axis and the wall plane (mounting + internal optic tilt, e.g. 5° for the VerUzez graze lens). 90° = aimed straight at the wall.</source>
        <translation>Işın ekseni ile duvar düzlemi arasındaki açı (montaj ve dahili optiğin eğimi, ör. VerUzez sıyırma merceği için 5°). 90° = doğrudan duvara yönelik.</translation>
    </message>
    <message>
        <source>Direction of the light on the image: 0° up (fixture at the base), 180° down (fixture at the parapet), 90° / 270° sideways.</source>
        <translation>Işığın görüntüdeki yönü: 0° yukarı (armatür altta), 180° aşağı (armatür korkulukta), 90° / 270° yana.</translation>
    </message>
    <message>
        <source>Share of the light the diffuser spreads into the soft glow around the core.</source>
        <translation>Difüzörün çekirdeğin çevresindeki yumuşak parıltıya yaydığı ışık payı.</translation>
    </message>
    <message>
        <source>Visual scale of the bare LED chip inside the physical diffuser.</source>
        <translation>Fiziksel difüzörün içindeki çıplak LED çipinin görünen boyutu.</translation>
    </message>
    <message>
        <source>Physical halo radius in scene units. Identical for every LED and independent of Core Size, matching the classic simulation's uniform glow.</source>
        <translation>Sahne birimlerinde fiziksel hale yarıçapı. Her LED için aynıdır ve çekirdek boyutundan bağımsızdır; klasik simülasyonun düzgün parıltısına uyar.</translation>
    </message>
    <message>
        <source>100% = every LED emits with the same reference footprint (homogeneous, classic behaviour). 0% = each LED scales with its own patch geometry.</source>
        <translation>Yüzde 100 = her LED aynı referans alanla ışır (homojen, klasik davranış). Yüzde 0 = her LED kendi patch geometrisine göre ölçeklenir.</translation>
    </message>
    <message>
        <source>Constant-voltage strips lose voltage along the run. Blue and green chips (Vf ≈ 3.1 V) fade before red (Vf ≈ 2 V), so white turns orange at the far end. Each patch fixture is treated as one run.</source>
        <translation>Sabit gerilimli şeritler hat boyunca gerilim kaybeder. Mavi ve yeşil çipler (Vf ≈ 3,1 V) kırmızıdan (Vf ≈ 2 V) önce söner; bu yüzden beyaz, uzak uçta turuncuya döner. Her patch armatürü bir hat sayılır.</translation>
    </message>
    <message>
        <source>Holds frames at the maximum refresh rate of the longest SPI pixel chain: FPS = 1 / (N · bits / data rate + reset). Shows the stutter you would see on site.</source>
        <translation>Kareleri en uzun SPI piksel zincirinin en yüksek yenileme hızında tutar: FPS = 1 / (N · bit / veri hızı + sıfırlama). Sahada göreceğiniz takılmayı gösterir.</translation>
    </message>
    <message>
        <source>Red and amber (AlInGaP) chips lose far more light with heat than green and blue (InGaN): hot nights shift colours towards cyan, cold nights towards red. Above the fixture's rated Ta it throttles.</source>
        <translation>Kırmızı ve kehribar (AlInGaP) çipler ısıyla yeşil ve maviden (InGaN) çok daha fazla ışık kaybeder: sıcak gecelerde renkler camgöbeğine, soğuk gecelerde kırmızıya kayar. Armatürün anma Ta değerinin üstünde çıkış kısılır.</translation>
    </message>
    <message>
        <source>Lumen maintenance: output falls to 70 % at the fixture's L70 lifetime.</source>
        <translation>Işık akısı korunumu: çıkış, armatürün L70 ömründe yüzde 70'e düşer.</translation>
    </message>
    <message>
        <source>Brightness and colour tolerance between individual LED chips (P31), fixed per LED. Uncalibrated strips vary by 3-5 %, calibrated fixtures by about 0.5 %. Set 0 to make every LED identical.</source>
        <translation>Tek tek LED çipleri arasındaki parlaklık ve renk toleransı (P31), her LED için sabit. Kalibre edilmemiş şeritler yüzde 3-5, kalibre edilmiş armatürler yaklaşık yüzde 0,5 değişir. Tüm LED'leri aynı yapmak için 0 seçin.</translation>
    </message>
    <message>
        <source>Amount of light-blocking dirt or scratches on the diffuser surface.</source>
        <translation>Difüzör yüzeyinde ışığı engelleyen kir ya da çizik miktarı.</translation>
    </message>
    <message>
        <source>Global camera exposure multiplier for the ACES tonemapper.</source>
        <translation>ACES ton eşleyici için genel kamera pozlama çarpanı.</translation>
    </message>
    <message>
        <source>Colour temperature of the image. 6500 K = neutral daylight. Raising the value cools the image gradually towards blue; lowering it warms the image towards orange.</source>
        <translation>Görüntünün renk sıcaklığı. 6500 K = nötr gün ışığı. Değeri artırmak görüntüyü giderek maviye doğru soğutur; azaltmak turuncuya doğru ısıtır.</translation>
    </message>
    <message>
        <source>0 = human eye. With a shutter time, low PWM refresh rates (WS2812B 400 Hz) show rolling bands on camera, while 16 kHz ICs stay clean.</source>
        <translation>0 = insan gözü. Bir deklanşör süresiyle düşük PWM frekansları (WS2812B 400 Hz) kamerada kayan bantlar gösterir, 16 kHz IC'ler ise temiz kalır.</translation>
    </message>
    <message>
        <source>How much over-exposed cores burn out to white. 0% keeps the original animation hue intact even at high luminance.</source>
        <translation>Aşırı pozlanmış çekirdeklerin ne kadar beyaza yandığı. Yüzde 0, yüksek parlaklıkta bile animasyonun özgün tonunu korur.</translation>
    </message>
    <message>
        <source>Artificial darkening level of the background image.</source>
        <translation>Arka plan görüntüsünün yapay karartma düzeyi.</translation>
    </message>
    <message>
        <source>Display gamma correction (2.2 is standard for linear sRGB).</source>
        <translation>Ekran gama düzeltmesi (doğrusal sRGB için 2,2 standarttır).</translation>
    </message>
    <message>
        <source>Intensity of the HDR light scattering and environmental lens flare.</source>
        <translation>HDR ışık saçılmasının ve ortam mercek parlamasının şiddeti.</translation>
    </message>
    <message>
        <source>Intensity of directional light streaks caused by lens diffraction. Stronger for clear covers.</source>
        <translation>Mercek kırınımının yol açtığı yönlü ışık çizgilerinin şiddeti. Şeffaf kapaklarda daha güçlüdür.</translation>
    </message>
    <message>
        <source>Signed, shadow-weighted sensor grain.</source>
        <translation>İşaretli, gölgelere ağırlık veren sensör grenliliği.</translation>
    </message>
    <message>
        <source>Color fringing effect at the edges of the camera lens.</source>
        <translation>Kamera merceğinin kenarlarındaki renk saçağı etkisi.</translation>
    </message>
    <message>
        <source>Darkening of the image corners simulating lens light falloff.</source>
        <translation>Mercekteki ışık düşümünü taklit eden görüntü köşelerinin kararması.</translation>
    </message>
    <message>
        <source>Barrel/pincushion distortion of the camera lens.</source>
        <translation>Kamera merceğinin fıçı / yastık bozulması.</translation>
    </message>
    <message>
        <source>Phosphor/retinal persistence trail for moving light sources.</source>
        <translation>Hareketli ışık kaynakları için fosfor / retina kalıcılık izi.</translation>
    </message>
    <message>
        <source>%1   (%2 LED)</source>
        <translation>%1   (%2 LED)</translation>
    </message>
    <message>
        <source>Could not save the fixture:
%1</source>
        <translation>Fikstür kaydedilemedi:
%1</translation>
    </message>
</context>
<context>
    <name>SimulationWindowLegacy</name>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Record / Export</source>
        <translation>Kaydet / Dışa Aktar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Realistic (New)</source>
        <translation>Gerçekçi (Yeni)</translation>
    </message>
    <message>
        <source>Classic (Legacy)</source>
        <translation>Klasik (Eski)</translation>
    </message>
    <message>
        <source>LED Simulation</source>
        <translation>LED Simülasyonu</translation>
    </message>
    <message>
        <source>Render: 0.00 ms</source>
        <translation>İşleme: 0.00 ms</translation>
    </message>
    <message>
        <source>Render: %1 ms</source>
        <translation>İşleme: %1 ms</translation>
    </message>
    <message>
        <source>Bloom / Atmos</source>
        <translation>Bloom / atmosfer</translation>
    </message>
    <message>
        <source>Luminous Power</source>
        <translation>Işık gücü</translation>
    </message>
    <message>
        <source>Core Size</source>
        <translation>Çekirdek boyutu</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>Siyah seviyesi</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Diffraction Glare</source>
        <translation>Kırınım parlaması</translation>
    </message>
    <message>
        <source>Chromatic Aberr.</source>
        <translation>Renk sapması</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vinyet</translation>
    </message>
    <message>
        <source>Lens Distortion</source>
        <translation>Lens bozulması</translation>
    </message>
    <message>
        <source>Scanlines</source>
        <translation>Tarama çizgileri</translation>
    </message>
    <message>
        <source>Color Temp (Kelvin)</source>
        <translation>Renk sıcaklığı (Kelvin)</translation>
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
        <translation>Hız</translation>
    </message>
    <message>
        <source>Audio
Connection</source>
        <translation>Ses
Bağlantısı</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
</context>
<context>
    <name>Startup::AutoStartCopy</name>
    <message>
        <source>The copy could not be written.</source>
        <translation>Kopya yazılamadı.</translation>
    </message>
</context>
<context>
    <name>StoredNames</name>
    <message>
        <source>New Scheduling %1</source>
        <translation>Yeni Zamanlama %1</translation>
    </message>
    <message>
        <source> (Auto-saved)</source>
        <translation> (Otomatik kaydedildi)</translation>
    </message>
    <message>
        <source> (Auto Spill)</source>
        <translation> (Otomatik Taşma)</translation>
    </message>
    <message>
        <source>New Corvane</source>
        <translation>Yeni Corvane</translation>
    </message>
    <message>
        <source>New Fixture</source>
        <translation>Yeni Fikstür</translation>
    </message>
    <message>
        <source> (Custom)</source>
        <translation> (Özel)</translation>
    </message>
    <message>
        <source> - overflow</source>
        <translation> - taşma</translation>
    </message>
</context>
<context>
    <name>SunHints</name>
    <message>
        <source>No city is set, so there is no sunrise or sunset to follow: this side keeps its stored time, %1. Choose a city in the time settings.</source>
        <translation>Şehir seçilmedi, bu yüzden izlenecek bir gün doğumu ya da gün batımı yok: bu taraf kayıtlı saatini, %1, korur. Zaman ayarlarından bir şehir seçin.</translation>
    </message>
    <message>
        <source>%1, no city set</source>
        <translation>%1, şehir yok</translation>
    </message>
    <message>
        <source>%1, midnight sun</source>
        <translation>%1, gece yarısı güneşi</translation>
    </message>
    <message>
        <source>%1, polar night</source>
        <translation>%1, kutup gecesi</translation>
    </message>
    <message>
        <source>so the slot plays the whole day</source>
        <translation>bu yüzden zamanlama bütün gün çalar</translation>
    </message>
    <message>
        <source>so the slot does not play that day</source>
        <translation>bu yüzden zamanlama o gün çalmaz</translation>
    </message>
    <message>
        <source>so the slot plays from midnight</source>
        <translation>bu yüzden zamanlama gece yarısından itibaren çalar</translation>
    </message>
    <message>
        <source>so the slot plays to the end of the day</source>
        <translation>bu yüzden zamanlama gün sonuna kadar çalar</translation>
    </message>
    <message>
        <source>Midnight sun in %1 on %2: the sun neither rises nor sets, %3.</source>
        <translation>%2 tarihinde %1 için gece yarısı güneşi: güneş ne doğar ne batar, %3.</translation>
    </message>
    <message>
        <source>Polar night in %1 on %2: the sun neither rises nor sets, %3.</source>
        <translation>%2 tarihinde %1 için kutup gecesi: güneş ne doğar ne batar, %3.</translation>
    </message>
    <message>
        <source>%1, midnight sun: all day</source>
        <translation>%1, gece yarısı güneşi: bütün gün</translation>
    </message>
    <message>
        <source>%1, midnight sun: skipped</source>
        <translation>%1, gece yarısı güneşi: atlanır</translation>
    </message>
    <message>
        <source>%1, polar night: all day</source>
        <translation>%1, kutup gecesi: bütün gün</translation>
    </message>
    <message>
        <source>%1, polar night: skipped</source>
        <translation>%1, kutup gecesi: atlanır</translation>
    </message>
    <message>
        <source>polar night</source>
        <translation>kutup gecesi</translation>
    </message>
    <message>
        <source>midnight sun</source>
        <translation>gece yarısı güneşi</translation>
    </message>
    <message>
        <source>Does not play from %1 to %2 (%3 days, %4).</source>
        <translation>%1 ile %2 arasında çalmaz (%3 gün, %4).</translation>
    </message>
    <message>
        <source>Plays the whole day from %1 to %2 (%3 days, %4).</source>
        <translation>%1 ile %2 arasında bütün gün çalar (%3 gün, %4).</translation>
    </message>
    <message>
        <source>%1, skipped on %2 days</source>
        <translation>%1, %2 gün atlanır</translation>
    </message>
</context>
<context>
    <name>TimelineBlockItem</name>
    <message>
        <source>Target Group: %1</source>
        <translation>Hedef Grup: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Set Target Group...</source>
        <translation>Hedef Grubu Belirle...</translation>
    </message>
    <message>
        <source>Remove Intro Effect (%1)</source>
        <translation>Giriş Efektini Kaldır (%1)</translation>
    </message>
    <message>
        <source>Remove Outro Effect (%1)</source>
        <translation>Çıkış Efektini Kaldır (%1)</translation>
    </message>
    <message>
        <source>Remove Transition to Next (%1)</source>
        <translation>Sonrakine Geçişi Kaldır (%1)</translation>
    </message>
    <message>
        <source>Remove Transition from Previous (%1)</source>
        <translation>Öncekinden Geçişi Kaldır (%1)</translation>
    </message>
    <message>
        <source>Delete Block</source>
        <translation>Bloğu Sil</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
</context>
<context>
    <name>TimelineHeader</name>
    <message>
        <source>+ Add New Layer</source>
        <translation>+ Yeni Katman Ekle</translation>
    </message>
</context>
<context>
    <name>UnansweringNodesNotice</name>
    <message>
        <source>Not sent, no answer from %1.</source>
        <translation>Gönderilmedi, %1 yanıt vermiyor.</translation>
    </message>
    <message>
        <source>Not sent: %1 nodes do not answer (%2 universes).</source>
        <translation>Gönderilmedi: %1 node yanıt vermiyor (%2 universe).</translation>
    </message>
    <message>
        <source>A node does not answer when it has not answered the polls for 30 s, or when its address does not answer at all. Its universes go out again as soon as it answers; the other nodes are sent to as always. A node that never answers polls can be added by hand in the Device Manager.</source>
        <translation>Bir node 30 sn boyunca sorgulara yanıt vermediğinde ya da adresi hiç yanıt vermediğinde yanıt vermiyor sayılır. Yanıt verdiği anda universe'leri yeniden gönderilir; diğer node'lara her zamanki gibi gönderilir. Sorgulara hiç yanıt vermeyen bir node, Cihaz Yöneticisi'nde elle eklenebilir.</translation>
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
        <translation>Hedef IP:</translation>
    </message>
    <message>
        <source>BroadCast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>-----------------</source>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Manual IP:</source>
        <translation>Manuel IP:</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>By Port</source>
        <translation>Porta Göre</translation>
    </message>
    <message>
        <source>By Universe </source>
        <translation>Universe'e Göre </translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>Port No:</translation>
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
        <translation>Corvane seçilmedi</translation>
    </message>
    <message>
        <source>Port No</source>
        <translation>Port No</translation>
    </message>
    <message>
        <source>SubNet</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Invalid IP format!</source>
        <translation>Geçersiz IP biçimi!</translation>
    </message>
</context>
<context>
    <name>UnreachedNodes</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ve %2 tane daha</translation>
    </message>
    <message>
        <source>no answer to the polls for 30 s; sent again once it answers</source>
        <translation>30 sn boyunca sorgulara yanıt yok; yanıt verdiğinde yeniden gönderilir</translation>
    </message>
    <message>
        <source>its address does not answer; tried again now and then</source>
        <translation>adresi yanıt vermiyor; ara sıra yeniden denenir</translation>
    </message>
    <message>
        <source>%1 and %2 more nodes</source>
        <translation>%1 ve %2 node daha</translation>
    </message>
    <message>
        <source>%1: %2 - %3</source>
        <translation>%1: %2 - %3</translation>
    </message>
    <message>
        <source>and %1 more nodes</source>
        <translation>ve %1 node daha</translation>
    </message>
</context>
<context>
    <name>UnsentChannelsNotice</name>
    <message>
        <source>Corvane "%1" (%2): Ch.Add %3 - %4</source>
        <translation>Corvane "%1" (%2): Kan.Adr %3 - %4</translation>
    </message>
    <message>
        <source>Not sent: %1. Plain Art-Net carries 512 channels per universe.</source>
        <translation>Gönderilmiyor: %1. Düz Art-Net universe başına 512 kanal taşır.</translation>
    </message>
    <message>
        <source>Not sent: the channels beyond Ch.Add 511 of %1 Corvanes. Plain Art-Net carries 512 channels per universe.</source>
        <translation>Gönderilmiyor: %1 corvane'in Kan.Adr 511 sonrasındaki kanalları. Düz Art-Net universe başına 512 kanal taşır.</translation>
    </message>
    <message>
        <source>Each of these Corvanes sends its first 512 channels (Ch.Add 0 - 511). Slice it in the patch editor, or choose an output device that carries longer universes.</source>
        <translation>Bu corvane'lerin her biri ilk 512 kanalını (Kan.Adr 0 - 511) gönderir. Patch düzenleyicide bölün ya da daha uzun universe taşıyan bir çıkış cihazı seçin.</translation>
    </message>
</context>
<context>
    <name>VideoSceneItem</name>
    <message>
        <source>Scene %1</source>
        <translation>Sahne %1</translation>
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
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>Luma</translation>
    </message>
    <message>
        <source>Averge</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Medyan</translation>
    </message>
    <message>
        <source>Minimum Channel Value</source>
        <translation>En Düşük Kanal Değeri</translation>
    </message>
    <message>
        <source>Saturation-Luminance</source>
        <translation>Doygunluk-Parlaklık</translation>
    </message>
    <message>
        <source>Enable Auto White</source>
        <translation>Otomatik Beyazı Etkinleştir</translation>
    </message>
    <message>
        <source>HSV-SL Factor</source>
        <translation>HSV-SL Katsayısı</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>Soğuk Beyaz</translation>
    </message>
    <message>
        <source>Enable Auto Cold White</source>
        <translation>Otomatik Soğuk Beyazı Etkinleştir</translation>
    </message>
    <message>
        <source>Minimum Channel Value (G,B)</source>
        <translation>En Düşük Kanal Değeri (G,B)</translation>
    </message>
    <message>
        <source>Blue Weighted</source>
        <translation>Mavi Ağırlıklı</translation>
    </message>
    <message>
        <source>Blue Channel</source>
        <translation>Mavi Kanal</translation>
    </message>
    <message>
        <source>Cool Tint</source>
        <translation>Soğuk Ton</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>Sıcak Beyaz</translation>
    </message>
    <message>
        <source>Enable Auto Warm White</source>
        <translation>Otomatik Sıcak Beyazı Etkinleştir</translation>
    </message>
    <message>
        <source>Minimum Channel Value (R,G)</source>
        <translation>En Düşük Kanal Değeri (R,G)</translation>
    </message>
    <message>
        <source>Red Weight</source>
        <translation>Kırmızı Ağırlığı</translation>
    </message>
    <message>
        <source>Red Channel</source>
        <translation>Kırmızı Kanal</translation>
    </message>
    <message>
        <source>Warm Tint</source>
        <translation>Sıcak Ton</translation>
    </message>
    <message>
        <source>Smart Settings</source>
        <translation>Akıllı Ayarlar</translation>
    </message>
    <message>
        <source>Threshold </source>
        <translation>Eşik </translation>
    </message>
    <message>
        <source>Smart Control</source>
        <translation>Akıllı Kontrol</translation>
    </message>
    <message>
        <source>Send Only White Ch.</source>
        <translation>Yalnızca Beyaz Kn. Gönder</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>Min RGB</source>
        <translation>En Düşük RGB</translation>
    </message>
    <message>
        <source>Minimum Channel (B)</source>
        <translation>En Düşük Kanal (B)</translation>
    </message>
    <message>
        <source>Blue Weight</source>
        <translation>Mavi Ağırlığı</translation>
    </message>
    <message>
        <source>Minimum Channel (R)</source>
        <translation>En Düşük Kanal (R)</translation>
    </message>
</context>
<context>
    <name>_3DPreviewPatchWindow</name>
    <message>
        <source>3D Preview</source>
        <translation>3B Önizleme</translation>
    </message>
</context>
<context>
    <name>_3DSceneCarouselView</name>
    <message>
        <source>Fit to Window</source>
        <translation>Pencereye Sığdır</translation>
    </message>
    <message>
        <source>Fit the whole patch into the view</source>
        <translation>Tüm patch'i görünüme sığdır</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureOverlay</name>
    <message>
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Kaydediliyor...</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureRecorder</name>
    <message>
        <source>A screen recording is already in progress.</source>
        <translation>Zaten bir ekran kaydı sürüyor.</translation>
    </message>
    <message>
        <source>No valid recording area was selected.</source>
        <translation>Geçerli bir kayıt alanı seçilmedi.</translation>
    </message>
    <message>
        <source>The recording folder could not be created:
%1</source>
        <translation>Kayıt klasörü oluşturulamadı:
%1</translation>
    </message>
    <message>
        <source>No screen was found.</source>
        <translation>Ekran bulunamadı.</translation>
    </message>
    <message>
        <source>The selected area is outside the screen.</source>
        <translation>Seçilen alan ekranın dışında.</translation>
    </message>
    <message>
        <source>The screen image could not be captured.</source>
        <translation>Ekran görüntüsü alınamadı.</translation>
    </message>
    <message>
        <source>The image could not be saved:
%1</source>
        <translation>Görüntü kaydedilemedi:
%1</translation>
    </message>
    <message>
        <source>The recording area is too small.</source>
        <translation>Kayıt alanı çok küçük.</translation>
    </message>
    <message>
        <source>The video recording could not be created.
%1</source>
        <translation>Video kaydı oluşturulamadı.
%1</translation>
    </message>
    <message>
        <source>Video encoder error.</source>
        <translation>Video kodlayıcı hatası.</translation>
    </message>
    <message>
        <source>The video recording could not be finished before the program closed; no file was kept:
%1</source>
        <translation>Video kaydı program kapanmadan önce tamamlanamadı; hiçbir dosya tutulmadı:
%1</translation>
    </message>
    <message>
        <source>The snapshot could not be saved before the program closed.</source>
        <translation>Ekran görüntüsü program kapanmadan önce kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureSelector</name>
    <message>
        <source>Screen Recorder</source>
        <translation>Ekran Kaydedici</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Kayıt Ayarları</translation>
    </message>
    <message>
        <source>Maximum duration:</source>
        <translation>En uzun süre:</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Kare hızı:</translation>
    </message>
    <message>
        <source>ILO windows during recording:</source>
        <translation>Kayıt sırasında ILO pencereleri:</translation>
    </message>
    <message>
        <source>Video recording stops automatically when it reaches this duration.</source>
        <translation>Video kaydı bu süreye ulaşınca otomatik olarak durur.</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> sn</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> FPS</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge Durumuna Küçült</translation>
    </message>
    <message>
        <source>Make transparent</source>
        <translation>Saydam Yap</translation>
    </message>
    <message>
        <source>Leave as is</source>
        <translation>Olduğu Gibi Bırak</translation>
    </message>
    <message>
        <source>Choose Snapshot or Video Recording; a green frame opens.
Move the frame with the green button and resize it from its edges.
The red button takes the snapshot or starts the recording; the square button stops it.</source>
        <translation>Anlık Görüntü veya Video Kaydı'nı seçin; yeşil bir çerçeve açılır.
Çerçeveyi yeşil düğmeyle taşıyın ve kenarlarından boyutlandırın.
Kırmızı düğme anlık görüntüyü alır veya kaydı başlatır; kare düğme durdurur.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Anlık Görüntü</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Video Kaydı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ilo::SpinBoxRangeHint</name>
    <message>
        <source>%1 goes from %2 to %3.</source>
        <translation>%1 değeri %2 ile %3 arasındadır.</translation>
    </message>
</context>
<context>
    <name>ilo::forms::NumberFields</name>
    <message>
        <source>Only whole numbers go here; it keeps %1.</source>
        <translation>Buraya yalnızca tam sayı girilir; %1 olarak kalır.</translation>
    </message>
</context>
<context>
    <name>ilo::playlistrender::PlaylistRenderer</name>
    <message>
        <source>There is nothing to render: the timeline is empty.</source>
        <translation>Render alınacak bir şey yok: zaman çizelgesi boş.</translation>
    </message>
    <message>
        <source>The patch has no groups to render.</source>
        <translation>Patch'te render alınacak grup yok.</translation>
    </message>
    <message>
        <source>The rendered file could not be moved to its final name:
%1</source>
        <translation>Render alınan dosya son adına taşınamadı:
%1</translation>
    </message>
    <message>
        <source>

These files were already replaced by this render:
%1</source>
        <translation>

Bu dosyalar bu render tarafından zaten değiştirildi:
%1</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::ColorWipeSettingsWindow</name>
    <message>
        <source>Color Wipe Settings</source>
        <translation>Renk Silme Ayarları</translation>
    </message>
    <message>
        <source>Enable Multi-Layer</source>
        <translation>Çoklu Katmanı Etkinleştir</translation>
    </message>
    <message>
        <source>Lock When Finished</source>
        <translation>Bitince Kilitle</translation>
    </message>
    <message>
        <source>Randomize Color Every Cycle</source>
        <translation>Her Döngüde Rengi Rastgele Seç</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Yön:</translation>
    </message>
    <message>
        <source>Wait Time (s):</source>
        <translation>Bekleme Süresi (sn):</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Katman %1</translation>
    </message>
    <message>
        <source>Random Direction</source>
        <translation>Rastgele Yön</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::ImageSettingsWindow</name>
    <message>
        <source>Image Settings</source>
        <translation>Resim Ayarları</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Resmi Değiştir</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Resim seçilmedi</translation>
    </message>
    <message>
        <source>Select an Image</source>
        <translation>Bir Görüntü Seçin</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Görüntü Dosyaları (%1)</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 Ayarları</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::SlidingTextSettingsWindow</name>
    <message>
        <source>Sliding Text Settings</source>
        <translation>Kayan Yazı Ayarları</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Yazı boyutu:</translation>
    </message>
    <message>
        <source>Cross-Axis Position (%):</source>
        <translation>Dik eksen konumu (%):</translation>
    </message>
    <message>
        <source>Text Width Scale:</source>
        <translation>Metin genişlik ölçeği:</translation>
    </message>
    <message>
        <source>Text Height Scale:</source>
        <translation>Metin yükseklik ölçeği:</translation>
    </message>
    <message>
        <source>Color Change Speed:</source>
        <translation>Renk değişim hızı:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Yazı tipi:</translation>
    </message>
    <message>
        <source>Exit Screen (Loop)</source>
        <translation>Ekrandan çık (döngü)</translation>
    </message>
    <message>
        <source>Bounce Inside Screen</source>
        <translation>Ekran içinde sek</translation>
    </message>
    <message>
        <source>Screen Mode:</source>
        <translation>Ekran modu:</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Sağdan sola</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Soldan sağa</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Yukarıdan aşağı</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Aşağıdan yukarı</translation>
    </message>
    <message>
        <source>Diagonal TL-BR</source>
        <translation>Çapraz SolÜ-SağA</translation>
    </message>
    <message>
        <source>Diagonal TR-BL</source>
        <translation>Çapraz SağÜ-SolA</translation>
    </message>
    <message>
        <source>Diagonal BL-TR</source>
        <translation>Çapraz SolA-SağÜ</translation>
    </message>
    <message>
        <source>Diagonal BR-TL</source>
        <translation>Çapraz SağA-SolÜ</translation>
    </message>
    <message>
        <source>Circle Clockwise</source>
        <translation>Daire saat yönü</translation>
    </message>
    <message>
        <source>Circle Counter-CW</source>
        <translation>Daire saat tersi</translation>
    </message>
    <message>
        <source>Square Clockwise</source>
        <translation>Kare saat yönü</translation>
    </message>
    <message>
        <source>Square Counter-CW</source>
        <translation>Kare saat tersi</translation>
    </message>
    <message>
        <source>Movement Direction:</source>
        <translation>Hareket yönü:</translation>
    </message>
    <message>
        <source>Stop Movement</source>
        <translation>Hareketi Durdur</translation>
    </message>
    <message>
        <source>Enable Dynamic Color Change</source>
        <translation>Dinamik Renk Değişimini Etkinleştir</translation>
    </message>
    <message>
        <source>Display Text:</source>
        <translation>Gösterilen metin:</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::VideoSettingsWindow</name>
    <message>
        <source>No Video Loaded</source>
        <translation>Video Yüklenmedi</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Scheduling Mode Active</source>
        <translation>Zamanlama Modu Etkin</translation>
    </message>
</context>
<context>
    <name>updateUpdaterThread</name>
    <message>
        <source>Update could not be applied: administrator confirmation was declined or the elevated relaunch failed.</source>
        <translation>Güncelleme uygulanamadı: yönetici onayı reddedildi veya yükseltilmiş yeniden başlatma başarısız oldu.</translation>
    </message>
</context>
</TS>
